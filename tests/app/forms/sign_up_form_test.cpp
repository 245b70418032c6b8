#include "app/screens/sign_up/location_lists.h"
#include "app/screens/sign_up/sign_up_form.h"
#include "tests/app/ui/flavor_fixture.h"
#include "tests/support/qt_printers.h"
#include "toolkit/json/json.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace {

using SignUpFormTest = FlavorTest;

OtpSignUpValues completeSignUp()
{
    OtpSignUpValues values;
    values.name = QStringLiteral("Asha Verma");
    values.phone = QStringLiteral("9876543210");
    values.email = QStringLiteral("asha@example.com");
    values.password = QStringLiteral("secret");
    values.state = QStringLiteral("Goa");
    return values;
}

TEST_F(SignUpFormTest, TheStateListStartsWithNothingChosenAndHoldsThirtyEightEntries)
{
    const QStringList& states = registrationStates();
    ASSERT_EQ(states.size(), 38);
    EXPECT_EQ(states.mid(0, 4),
              (QStringList{QStringLiteral("State"), QStringLiteral("International"),
                           QStringLiteral("Andaman and Nicobar Islands"), QStringLiteral("Andhra Pradesh")}));
    EXPECT_EQ(states[15], QStringLiteral("Himachal Pradesh"));
    EXPECT_EQ(states.constLast(), QStringLiteral("West Bengal"));
    QStringList unique = states;
    EXPECT_EQ(unique.removeDuplicates(), 0);
}

TEST_F(SignUpFormTest, TheSignUpChecksStopAtTheFirstFailureInTheirOrder)
{
    struct Case {
        const char* name;
        std::function<void(OtpSignUpValues&)> change;
        bool reviewMode;
        std::optional<QString> problem;
    };
    const std::vector<Case> cases = {
        {"complete", [](OtpSignUpValues&) {}, false, std::nullopt},
        {"blank name", [](OtpSignUpValues& v) { v.name = QStringLiteral("  "); }, false,
         QStringLiteral("Invalid Name")},
        {"name before e-mail",
         [](OtpSignUpValues& v) {
             v.name.clear();
             v.email = QStringLiteral("nope");
         },
         false, QStringLiteral("Invalid Name")},
        {"bad e-mail", [](OtpSignUpValues& v) { v.email = QStringLiteral("asha@"); }, false,
         QStringLiteral("Invalid Email Address")},
        {"five characters", [](OtpSignUpValues& v) { v.password = QStringLiteral("12345"); }, false,
         QStringLiteral("Password must be at least 6 letter")},
        {"six blanks", [](OtpSignUpValues& v) { v.password = QStringLiteral("      "); }, false,
         QStringLiteral("Password must be at least 6 letter")},
        {"six characters", [](OtpSignUpValues& v) { v.password = QStringLiteral("123456"); }, false, std::nullopt},
        {"no state", [](OtpSignUpValues& v) { v.state = QStringLiteral("State"); }, false,
         QStringLiteral("Invalid State")},
        {"no state in review mode", [](OtpSignUpValues& v) { v.state = QStringLiteral("State"); }, true, std::nullopt},
        {"phone not checked", [](OtpSignUpValues& v) { v.phone = QStringLiteral("12"); }, false, std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        OtpSignUpValues values = completeSignUp();
        test.change(values);
        EXPECT_EQ(otpSignUpProblem(values, test.reviewMode), test.problem);
    }
}

TEST_F(SignUpFormTest, TheSignUpFieldsComeInOrderWithBlankExtrasLeftOut)
{
    OtpSignUpValues values = completeSignUp();
    values.info[1] = QStringLiteral("Batch A");
    values.info[3] = QStringLiteral("   ");
    const tk::Json fields = otpSignUpFields(values, QStringLiteral("58300"));
    EXPECT_EQ(fields.dump(), tk::Json::parse(R"({"userid": "58300", "name": "Asha Verma", "phone": "9876543210",
        "state": "Goa", "email": "asha@example.com", "password": "secret", "district": "", "info_2": "Batch A"})")
                                 .dump());

    OtpSignUpValues review = completeSignUp();
    review.state = QStringLiteral("State");
    EXPECT_EQ(otpSignUpFields(review, QStringLiteral("1")).at("state"), "State") << "review mode sends it as it is";
}

ClientRegistrationValues completeRegistration()
{
    ClientRegistrationValues values;
    values.name = QStringLiteral("Ravi");
    values.phone = QStringLiteral("9876543210");
    values.email = QStringLiteral("ravi@example.com");
    values.password = QStringLiteral("secret");
    values.country = QStringLiteral("India");
    values.state = QStringLiteral("Kerala");
    values.city = QStringLiteral("Kochi");
    return values;
}

TEST_F(SignUpFormTest, TheClientRegistrationChecksStopAtTheFirstFailureInTheirOrder)
{
    struct Case {
        const char* name;
        std::function<void(ClientRegistrationValues&)> change;
        std::optional<QString> problem;
    };
    const std::vector<Case> cases = {
        {"complete", [](ClientRegistrationValues&) {}, std::nullopt},
        {"blank name", [](ClientRegistrationValues& v) { v.name.clear(); }, QStringLiteral("Invalid Name")},
        {"bad phone", [](ClientRegistrationValues& v) { v.phone = QStringLiteral("12345"); },
         QStringLiteral("Invalid Phone Number")},
        {"bad e-mail", [](ClientRegistrationValues& v) { v.email.clear(); }, QStringLiteral("Invalid Email Address")},
        {"no country", [](ClientRegistrationValues& v) { v.country = QStringLiteral(" "); },
         QStringLiteral("Please select a country")},
        {"no state", [](ClientRegistrationValues& v) { v.state.clear(); }, QStringLiteral("Please select a state")},
        {"no city", [](ClientRegistrationValues& v) { v.city.clear(); }, QStringLiteral("Please select a city")},
        {"six blanks", [](ClientRegistrationValues& v) { v.password = QStringLiteral("      "); },
         QStringLiteral("Password must be at least 6 letter")},
        {"city before password",
         [](ClientRegistrationValues& v) {
             v.city.clear();
             v.password.clear();
         },
         QStringLiteral("Please select a city")},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ClientRegistrationValues values = completeRegistration();
        test.change(values);
        EXPECT_EQ(clientRegistrationProblem(values), test.problem);
    }
}

TEST_F(SignUpFormTest, TheClientRegistrationFieldsLeaveBlankOptionalOnesOut)
{
    ClientRegistrationValues values = completeRegistration();
    values.program = QStringLiteral("B.Tech");
    values.collegeYear = QStringLiteral(" ");
    values.college = QStringLiteral("CUSAT");
    const tk::Json fields = clientRegistrationFields(values, QStringLiteral("7"));
    EXPECT_EQ(fields.dump(), tk::Json::parse(R"({"userid": "7", "name": "Ravi", "phone": "9876543210",
        "state": "Kerala", "email": "ravi@example.com", "password": "secret", "district": "Kochi",
        "info_1": "B.Tech", "info_3": "India", "info_4": "CUSAT"})")
                                 .dump());
}

TEST_F(SignUpFormTest, LocationListsFollowTheChainAndOfferNothingForAnUnknownName)
{
    LocationLists lists(tk::Json::parse(R"({"data": [
        {"country": "India", "states": [
            {"state": "Kerala", "cities": [
                {"city": "Kochi", "college": [{"college1": "CUSAT"}, {"college1": "Maharaja's"}]}]},
            {"state": "Goa", "cities": [{"city": "Panaji", "college": []}]}]},
        {"country": "Nepal", "states": "not a list"}]})"));
    EXPECT_EQ(lists.chooseCountry(QStringLiteral("India")),
              (QStringList{QStringLiteral("Kerala"), QStringLiteral("Goa")}));
    EXPECT_EQ(lists.chooseState(QStringLiteral("Kerala")), QStringList{QStringLiteral("Kochi")});
    EXPECT_EQ(lists.chooseCity(QStringLiteral("Kochi")),
              (QStringList{QStringLiteral("CUSAT"), QStringLiteral("Maharaja's")}));

    EXPECT_TRUE(lists.chooseCity(QStringLiteral("kochi")).isEmpty()) << "matching is exact";
    EXPECT_TRUE(lists.chooseState(QStringLiteral("Bihar")).isEmpty());
    EXPECT_TRUE(lists.chooseCity(QStringLiteral("Kochi")).isEmpty()) << "the unknown state forgot the cities";

    EXPECT_TRUE(lists.chooseCountry(QStringLiteral("Atlantis")).isEmpty());
    EXPECT_TRUE(lists.chooseState(QStringLiteral("Kerala")).isEmpty()) << "another country forgot the states";
    EXPECT_TRUE(lists.chooseCountry(QStringLiteral("Nepal")).isEmpty()) << "a malformed entry offers nothing";

    LocationLists empty(tk::Json::object());
    EXPECT_TRUE(empty.chooseCountry(QStringLiteral("India")).isEmpty());
}

} // namespace
