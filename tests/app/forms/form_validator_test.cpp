/*
 * Runs the form validators over tables of sample texts, each paired with the verdict expected for
 * it. expectEach() feeds a table to one validator and names the text that went wrong. The phone
 * rule also depends on a setting in the shared flavor configuration, which one test switches off
 * and then puts back. The tables lean on edges: one digit too few or too many, stray spaces, and
 * blank text.
 */
#include "app/helpers/form_validator.h"

#include "tests/app/ui/flavor_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One sample text, in UTF-8, and whether the validator should accept it.
struct Case {
    const char* text;
    bool valid;
};

// A failure prints the text in quotes, so that an empty sample or a leading space can be seen in
// the message. The checks do not stop at the first failure, so the rest of the table still runs.
void expectEach(const std::function<bool(const QString&)>& validator, std::initializer_list<Case> cases)
{
    for (const Case& c : cases)
        EXPECT_EQ(validator(QString::fromUtf8(c.text)), c.valid) << '"' << c.text << '"';
}

using FormValidatorTest = FlavorTest;

// The plain form is exactly ten digits: a first digit of 6 or 9 passes and 5 does not. With a plus
// sign, 9 to 14 digits pass and the first may not be 0; 8 and 15 digits mark the failing edges.
// The sample ending in a newline matters because a pattern closed with a dollar sign can match
// just before a final newline.
TEST_F(FormValidatorTest, PhoneNumbersAreTenIndianDigitsOrInternational)
{
    // This build allows international numbers.
    expectEach(FormValidator::isPhoneValid, {
                                                {"9876543210", true},
                                                {"6000000000", true},
                                                {"5876543210", false},
                                                {"987654321", false},
                                                {"98765432101", false},
                                                {" 9876543210", false},
                                                {"9876543210\n", false},
                                                {"+919876543210", true},
                                                {"+112345678", true},
                                                {"+1234567890123", true},
                                                {"+12345678901234", true},
                                                {"+123456789012345", false},
                                                {"+11234567", false},
                                                {"+0123456789", false},
                                                {"919876543210", false},
                                                {"", false},
                                                {"   ", false},
                                            });
    // A null string is tested on its own, because the empty sample in the table becomes an empty
    // string that is not null.
    EXPECT_FALSE(FormValidator::isPhoneValid(QString()));
}

TEST_F(FormValidatorTest, WithoutInternationalNumbersOnlyTheTenDigitFormPasses)
{
    FlavorConfig& config = FlavorConfig::instance();
    // Kept as an optional so that a setting that was unset goes back to unset, not to false.
    const std::optional<bool> original = config.allowInternationalPhoneNumberForLogin;
    config.allowInternationalPhoneNumberForLogin = false;
    expectEach(FormValidator::isPhoneValid, {{"9876543210", true}, {"+919876543210", false}});
    // This line is reached even when a check above fails, since expectEach() does not end the
    // test.
    config.allowInternationalPhoneNumberForLogin = original;
}

TEST_F(FormValidatorTest, EmailAddressesNeedOnlyAValidStart)
{
    // Only the start of the text has to match, so an address followed by junk passes, while a
    // leading space fails. A true result therefore does not mean that the whole text is an
    // address. A hyphen is accepted before the at sign but not in the host part sampled here.
    expectEach(FormValidator::isEmailValid, {
                                                {"first.last@example.com", true},
                                                {"a+b-c/d=e?f^g_h`i{j|k}l~m!#$%&'*@host.org", true},
                                                {"user@example.com trailing junk", true},
                                                {"user@example.co.uk", true},
                                                {"user@my-host.com", false},
                                                {"user@example", false},
                                                {"user@.com", false},
                                                {"@example.com", false},
                                                {" user@example.com", false},
                                                {"User@Example.COM", true},
                                                {"", false},
                                                {"  ", false},
                                            });
}

TEST_F(FormValidatorTest, PinCodesAreSixDigitsNotStartingWithZero)
{
    // Nothing is trimmed before the check: the sample with a trailing space fails although its six
    // digits are good.
    expectEach(FormValidator::isPinCodeValid, {
                                                  {"110001", true},
                                                  {"999999", true},
                                                  {"011000", false},
                                                  {"11000", false},
                                                  {"1100011", false},
                                                  {"11000a", false},
                                                  {"110001 ", false},
                                                  {"", false},
                                              });
}

TEST_F(FormValidatorTest, ANameIsAnyTextThatIsNotBlank)
{
    // Spaces around a name do no harm, but spaces and tabs alone do not make one.
    expectEach(FormValidator::isNameValid, {{"Asha", true}, {" a ", true}, {"", false}, {" \t", false}});
}

} // namespace
