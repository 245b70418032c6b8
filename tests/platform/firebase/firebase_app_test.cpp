#include "platform/firebase/app/firebase_app.h"
#include "platform/firebase/common/firebase_exception.h"
#include "platform/firebase/database/firebase_database.h"

#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

namespace firebase {
namespace {

FirebaseOptions optionsOf(const QString& projectId)
{
    FirebaseOptions options;
    options.apiKey = "key";
    options.projectId = projectId;
    options.databaseUrl = "https://" + projectId + ".firebaseio.example/";
    return options;
}

class FirebaseAppTest : public ::testing::Test {
protected:
    ~FirebaseAppTest() override
    {
        for (const QString& name : FirebaseApp::appNames())
            FirebaseApp::deleteApp(name);
    }
};

TEST_F(FirebaseAppTest, KeepsNamedAppsApart)
{
    FirebaseApp& lindmar = FirebaseApp::initializeApp("lindmar", optionsOf("lindmar"));
    FirebaseApp& other = FirebaseApp::initializeApp("other", optionsOf("other"));
    EXPECT_EQ(&FirebaseApp::app("lindmar"), &lindmar);
    EXPECT_EQ(FirebaseApp::app("other").options().projectId, "other");
    EXPECT_NE(&lindmar.auth(), &other.auth());
    EXPECT_EQ(FirebaseApp::appNames(), QStringList({"lindmar", "other"}));
    FirebaseApp::deleteApp("other");
    EXPECT_EQ(FirebaseApp::appNames(), QStringList({"lindmar"}));
}

TEST_F(FirebaseAppTest, InitialisingAgainGivesTheSameAppOnlyForTheSameOptions)
{
    FirebaseApp& app = FirebaseApp::initializeApp("lindmar", optionsOf("lindmar"));
    EXPECT_EQ(&FirebaseApp::initializeApp("lindmar", optionsOf("lindmar")), &app);
    try {
        (void)FirebaseApp::initializeApp("lindmar", optionsOf("elsewhere"));
        ADD_FAILURE() << "replaced";
    } catch (const FirebaseException& error) {
        EXPECT_EQ(error.code(), "duplicate-app");
    }
    try {
        (void)FirebaseApp::app("missing");
        ADD_FAILURE() << "found";
    } catch (const FirebaseException& error) {
        EXPECT_EQ(error.code(), "no-app");
    }
}

TEST_F(FirebaseAppTest, OpensEachDatabaseOnceWhateverItsTrailingSlash)
{
    FirebaseApp& app = FirebaseApp::initializeApp("lindmar", optionsOf("lindmar"));
    FirebaseDatabase& byDefault = app.database();
    EXPECT_EQ(&app.database("https://lindmar.firebaseio.example"), &byDefault);
    EXPECT_EQ(&app.database("https://lindmar.firebaseio.example/"), &byDefault);
    EXPECT_NE(&app.database("https://linked.firebaseio.example/"), &byDefault);
    EXPECT_THROW((void)app.database("http://plain.firebaseio.example/"), FirebaseException);
}

TEST_F(FirebaseAppTest, KeepsTheDatabaseInMemoryWithoutAUrl)
{
    FirebaseOptions options = optionsOf("offline");
    options.databaseUrl.clear();
    FirebaseDatabase& database = FirebaseApp::initializeApp("offline", options).database();
    EXPECT_TRUE(database.url().isEmpty());
}

} // namespace
} // namespace firebase
