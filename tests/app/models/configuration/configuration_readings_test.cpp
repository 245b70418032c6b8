/*
 * Checks how the sections of a remote configuration turn raw optional texts into usable answers:
 * switches, ordered tab lists, titles, id lookups and filter keys. Values come either from one
 * shared model read from a sample server answer, or from a section built by hand with just the
 * keys under test set. The hand-built sections reach what one sample cannot, such as ties,
 * unreadable positions and absent values. Tab lists are compared whole, so a missing tab, an extra
 * one or a changed order fails the test.
 */
#include "app/models/configuration/configuration_model.h"

#include "tests/app/models/configuration/configuration_samples.h"
#include "tests/support/qt_printers.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// Tab lists print as kinds and titles when a comparison fails.
template<typename Kind>
void PrintTo(const ConfiguredTab<Kind>& tab, std::ostream* out)
{
    *out << '{' << int(tab.kind) << ", " << tab.title.toStdString() << '}';
}

namespace {

using StudyTab = StudyMaterialRemoteConfig::Tab;
using TestTab = TestRemoteConfig::Tab;

// The model is built on the first call and then shared by the tests in this process. It is handed
// out as const, so a test that needs other values must change a copy. If reading the sample
// throws, the static stays uninitialised and the next call tries again.
const ConfigurationModel& sampleModel()
{
    static const ConfigurationModel model = ConfigurationModel::fromServerJson(samples::serverConfiguration());
    return model;
}

// The two readings differ on whatever is neither "1" nor "0". An absent or empty text, "true", "
// 1" and "00" are all not on, yet also not zero. Swapping one reading for the other would
// therefore flip a setting the server leaves out. The " 1" and "00" rows show that the text is
// compared as it stands, without trimming or conversion to a number.
TEST(RemoteValue, ASwitchIsOnForExactlyOneOrUnlessExactlyZero)
{
    struct Case {
        // QString() and std::nullopt are separate cases: the first is a present but empty text,
        // the second a missing or null value.
        RemoteText value;
        bool on;
        bool notZero;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("1"), true, true},   {QStringLiteral("0"), false, false},   {QString(), false, true},
        {std::nullopt, false, true},         {QStringLiteral("true"), false, true}, {QStringLiteral(" 1"), false, true},
        {QStringLiteral("00"), false, true},
    };
    for (const Case& testCase : cases) {
        // value_or keeps an absent value from being dereferenced and makes it distinguishable from
        // an empty one in the failure message.
        SCOPED_TRACE(testCase.value.value_or(QStringLiteral("(absent)")).toStdString());
        EXPECT_EQ(isOn(testCase.value), testCase.on);
        EXPECT_EQ(isNotZero(testCase.value), testCase.notZero);
    }
}

// Three setups are tried: the positions and titles of the sample, every tab switched on without a
// position, and a mix of good, equal and unusable positions. In the second the result is the tabs'
// own order with their built-in titles, which is the order later ties fall back to.
TEST(StudyMaterialRemoteConfig, ShowsTheSwitchedOnTabsByPositionThoseWithoutOneLast)
{
    EXPECT_EQ(sampleModel().studyMaterialRemoteConfig.shownTabs(),
              (QList<ConfiguredTab<StudyTab>>{{StudyTab::store, QStringLiteral("Book Store")},
                                              {StudyTab::notes, QStringLiteral("Class Notes")},
                                              {StudyTab::eBooks, QStringLiteral("EBooks")}}));

    // A fresh section has no positions, so switching the tabs on is enough to bring out the
    // built-in order.
    StudyMaterialRemoteConfig allOn;
    for (RemoteText* shown :
         {&allOn.EBOOKS_IN_STUDY_MATERIAL, &allOn.NOTES_IN_STUDY_MATERIAL, &allOn.STORE_IN_STUDY_MATERIAL,
          &allOn.STUDY_MATERIAL_SYLLABUS, &allOn.WEB_STORE_IN_STUDY_MATERIAL, &allOn.PDF_IN_STUDY_MATERIAL}) {
        *shown = QStringLiteral("1");
    }
    EXPECT_EQ(allOn.shownTabs(),
              (QList<ConfiguredTab<StudyTab>>{{StudyTab::eBooks, QStringLiteral("EBooks")},
                                              {StudyTab::notes, QStringLiteral("Notes")},
                                              {StudyTab::store, QStringLiteral("Store")},
                                              {StudyTab::syllabus, QStringLiteral("Syllabus")},
                                              {StudyTab::externalBooks, QStringLiteral("External Books")},
                                              {StudyTab::pdf, QStringLiteral("Pdf")}}));

    // -1 and texts that are no whole number mean "no position"; equal
    // positions keep the tabs' own order.
    allOn.EBOOKS_IN_STUDY_MATERIAL_POSITION = QStringLiteral("-1");
    // "1.5" is not cut down to 1: the notes tab is treated as having no position and ends up
    // behind the tabs that have one.
    allOn.NOTES_IN_STUDY_MATERIAL_POSITION = QStringLiteral("1.5");
    // External books and syllabus share position 0. The syllabus still comes first because it
    // precedes external books in the built-in order; the order in which the keys are set here has
    // no influence.
    allOn.WEB_STORE_IN_STUDY_MATERIAL_POSITION = QStringLiteral("0");
    allOn.STUDY_MATERIAL_SYLLABUS_POSITION = QStringLiteral("0");
    // Only -1 stands for "no position" among the negative numbers tried here. -3 is an ordinary
    // position and sorts ahead of 0, so the store leads the list.
    allOn.STORE_IN_STUDY_MATERIAL_POSITION = QStringLiteral("-3");
    // Switching a tab off removes it from the list altogether, which leaves five kinds out of six.
    allOn.PDF_IN_STUDY_MATERIAL = QStringLiteral("0");
    QList<StudyTab> kinds;
    for (const ConfiguredTab<StudyTab>& tab : allOn.shownTabs()) {
        kinds.push_back(tab.kind);
    }
    // Sorted by position this reads store (-3), syllabus (0), external books (0), then e-books
    // ("-1") and notes ("1.5") as the two without a position, in their own order.
    EXPECT_EQ(kinds, (QList<StudyTab>{StudyTab::store, StudyTab::syllabus, StudyTab::externalBooks, StudyTab::eBooks,
                                      StudyTab::notes}));
}

TEST(CurrentAffairsRemoteConfig, ShowsTheSwitchedOnTabsByPositionWithTheirTitles)
{
    using Tab = CurrentAffairsRemoteConfig::Tab;
    // Taken by value, because the shared sample must stay unchanged for the other tests.
    CurrentAffairsRemoteConfig config = sampleModel().currentAffairsRemoteConfig;
    EXPECT_EQ(config.shownTabs(), (QList<ConfiguredTab<Tab>>{{Tab::bytes, QStringLiteral("Bytes")},
                                                             {Tab::daily, QStringLiteral("Daily News")},
                                                             {Tab::videos, QStringLiteral("Video Analysis")},
                                                             {Tab::quiz, QStringLiteral("Quiz")}}));

    config.MONTHLY_IN_CURRENT_AFFAIRS = QStringLiteral("1");
    // With no position the monthly tab goes behind even position 9, so a missing position is not
    // read as 0, which would put it near the front.
    config.MONTHLY_CURRENT_AFFAIRS_POSITION = std::nullopt;
    // Moving bytes from its sample position to 9 takes it from the front of the list to behind the
    // quiz tab.
    config.BYTES_CURRENT_AFFAIRS_POSITION = QStringLiteral("9");
    EXPECT_EQ(config.shownTabs(), (QList<ConfiguredTab<Tab>>{{Tab::daily, QStringLiteral("Daily News")},
                                                             {Tab::videos, QStringLiteral("Video Analysis")},
                                                             {Tab::quiz, QStringLiteral("Quiz")},
                                                             {Tab::bytes, QStringLiteral("Bytes")},
                                                             {Tab::monthly, QStringLiteral("Monthly")}}));
}

// Unlike the study material tabs, these have positions of their own when the server sends none.
// The Telegram tab is missing from a default section and appears once its switch is on.
TEST(TestRemoteConfig, OrdersTheTestSeriesTabsByPositionWithBuiltInPositionsAndTitles)
{
    EXPECT_EQ(TestRemoteConfig().testSeriesTabs(),
              (QList<ConfiguredTab<TestTab>>{{TestTab::tests, QStringLiteral("Test Title")},
                                             {TestTab::testPdfs, QStringLiteral("Test Pdf")},
                                             {TestTab::subjectiveTests, QStringLiteral("Test Subjective")}}));

    EXPECT_EQ(sampleModel().testRemoteConfig.testSeriesTabs(),
              (QList<ConfiguredTab<TestTab>>{{TestTab::testPdfs, QStringLiteral("Question Papers")},
                                             {TestTab::tests, QStringLiteral("Mock Tests")},
                                             {TestTab::subjectiveTests, QStringLiteral("Test Subjective")},
                                             {TestTab::telegram, QStringLiteral("Telegram")}}));

    TestRemoteConfig config;
    config.TEST_TITLE_POSITION = QStringLiteral("5");
    // A text that is no number does not push the tab to the end, as it would in the study material
    // list. The test PDFs still come first, ahead of Telegram at 1.
    config.TEST_PDF_POSITION = QStringLiteral("first");
    config.TELEGRAM_IN_TEST_TITLE = QStringLiteral("1");
    config.TEST_TELEGRAM_POSITION = QStringLiteral("1");
    QList<TestTab> kinds;
    for (const ConfiguredTab<TestTab>& tab : config.testSeriesTabs()) {
        kinds.push_back(tab.kind);
    }
    // Subjective tests keep their built-in position, which lies between Telegram at 1 and the
    // tests tab at 5.
    EXPECT_EQ(kinds, (QList<TestTab>{TestTab::testPdfs, TestTab::telegram, TestTab::subjectiveTests, TestTab::tests}));
}

// The list is split at commas and each piece is compared whole. With "12,40" the ids "4" and "1"
// do not match although both occur in the text, and "12,40" is no id either. Pieces are not
// trimmed: "12, 40" holds "12" and " 40", so "40" is not found. An absent list matches nothing.
TEST(TestRemoteConfig, AsksForPretestDataOnlyForSeriesIdsListedWhole)
{
    const std::vector<std::pair<RemoteText, std::vector<std::pair<const char*, bool>>>> cases = {
        {QStringLiteral("12,40"), {{"40", true}, {"12", true}, {"4", false}, {"1", false}, {"12,40", false}}},
        {QStringLiteral("12, 40"), {{"40", false}, {" 40", true}}},
        {std::nullopt, {{"40", false}}},
    };
    for (const auto& [list, ids] : cases) {
        TestRemoteConfig config;
        config.PRETEST_USER_DATA_COLLECTION_TEST_SERIES = list;
        for (const auto& [id, asks] : ids) {
            SCOPED_TRACE(list.value_or(QStringLiteral("(absent)")).toStdString() + " / " + id);
            EXPECT_EQ(config.collectsPretestDataFor(QString::fromUtf8(id)), asks);
        }
    }
}

// Folder filters read two keys, one for the exam and one for the folder, while the tobrinet
// filters have an exam key only. There are just four paid-course keys, so tobrinet filters 5 to 8
// start again at the first: 5 reads ONE, 6 reads TWO and 8 reads FOUR. Tile types outside the
// numbered filters get neither id.
TEST(FilterKeyRemoteConfig, FillsAFilterTileFromTheKeyOfItsNumber)
{
    // Every key holding its own name shows which key a tile type reads.
    tk::Json section = FilterKeyRemoteConfig().toJson();
    // This relies on toJson writing keys whose value is absent too; otherwise a default section
    // would offer no names to fill in. The value is a reference, so assigning to it changes the
    // section itself.
    for (auto& [key, value] : section.items()) {
        value = key;
    }
    const FilterKeyRemoteConfig config = FilterKeyRemoteConfig::fromJson(section);
    struct Case {
        TileType type;
        RemoteText examKey;
        RemoteText folderKey;
    };
    const auto text = [](const char* key) { return RemoteText(QString::fromUtf8(key)); };
    const std::vector<Case> cases = {
        {TileType::folderFilter1, text("FOLDER_COURSES_FILTER_ONE_KEY"), text("FOLDER_COURSES_FILTER_FOLDER_ONE_KEY")},
        {TileType::folderFilter3, text("FOLDER_COURSES_FILTER_THREE_KEY"),
         text("FOLDER_COURSES_FILTER_FOLDER_THREE_KEY")},
        {TileType::folderFilter8, text("FOLDER_COURSES_FILTER_EIGHT_KEY"),
         text("FOLDER_COURSES_FILTER_FOLDER_EIGHT_KEY")},
        {TileType::tobrinetFilter1, text("PAID_COURSES_FILTER_ONE_KEY"), std::nullopt},
        {TileType::tobrinetFilter4, text("PAID_COURSES_FILTER_FOUR_KEY"), std::nullopt},
        {TileType::tobrinetFilter5, text("PAID_COURSES_FILTER_ONE_KEY"), std::nullopt},
        {TileType::tobrinetFilter6, text("PAID_COURSES_FILTER_TWO_KEY"), std::nullopt},
        {TileType::tobrinetFilter8, text("PAID_COURSES_FILTER_FOUR_KEY"), std::nullopt},
        {TileType::folderFilter9, std::nullopt, std::nullopt},
        {TileType::folderFilter1WithFolderId, std::nullopt, std::nullopt},
        {TileType::tobrinetFilter, std::nullopt, std::nullopt},
        {TileType::mainPrimary, std::nullopt, std::nullopt},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(toString(testCase.type).toStdString());
        EXPECT_EQ(config.examIdFor(testCase.type), testCase.examKey);
        EXPECT_EQ(config.folderIdFor(testCase.type), testCase.folderKey);
    }

    // A key the section does not hold leaves the id empty.
    EXPECT_EQ(sampleModel().filterKeyRemoteConfig.examIdFor(TileType::folderFilter7), std::nullopt);
}

// The sample supplies the Telegram and my-doubts titles, and the empty section shows what the same
// two calls give without a value.
TEST(FolderCourseRemoteConfig, TabTitlesFallBackWhenAbsentOrEmpty)
{
    const FolderCourseRemoteConfig& sample = sampleModel().folderCourseRemoteConfig;
    EXPECT_EQ(sample.feedTabTitle(), QStringLiteral("Feed"));
    EXPECT_EQ(sample.telegramTabTitle(), QStringLiteral("Join Telegram"));
    EXPECT_EQ(sample.allDoubtsTabTitle(), QStringLiteral("All Doubts"));
    EXPECT_EQ(sample.myDoubtsTabTitle(), QStringLiteral("My Questions"));
    EXPECT_EQ(sample.groupsTabTitle(), QStringLiteral("Groups"));

    const FolderCourseRemoteConfig none;
    EXPECT_EQ(none.telegramTabTitle(), QStringLiteral("Telegram"));
    EXPECT_EQ(none.myDoubtsTabTitle(), QStringLiteral("My Doubts"));

    // The paid-course title falls back only when absent.
    PaidCourseRemoteConfig paid;
    EXPECT_EQ(paid.doubtBuddyTabTitle(), QStringLiteral("DoravUvezo"));
    // An empty QString still fills the optional, so it counts as a present title and is returned
    // as it is, unlike the folder-course titles above.
    paid.PC_DOUBT_BUDDY_TITLE = QString();
    EXPECT_EQ(paid.doubtBuddyTabTitle(), QString());
    EXPECT_EQ(sampleModel().paidCourseRemoteConfig.doubtBuddyTabTitle(), QStringLiteral("Ask a Doubt"));
}

// This is a third reading of a switch, equal to neither isOn nor isNotZero: "yes" shows the button
// although it is not "1", and an empty or absent value hides it although it is not "0".
TEST(BasicRemoteConfig, TheUseAiButtonNeedsAValueOtherThanEmptyOrZero)
{
    const std::vector<std::pair<RemoteText, bool>> cases = {
        {QStringLiteral("1"), true}, {QStringLiteral("yes"), true}, {QStringLiteral("0"), false},
        {QString(), false},          {std::nullopt, false},
    };
    for (const auto& [value, shows] : cases) {
        SCOPED_TRACE(value.value_or(QStringLiteral("(absent)")).toStdString());
        BasicRemoteConfig config;
        config.SHOW_USE_AI_BUTTON = value;
        EXPECT_EQ(config.showsUseAiButton(), shows);
    }
}

// Looping over pointers to members lets the same check run for each key.
TEST(CourseRemoteConfig, AnyOfThreeSwitchesPicksTheSecondaryPdfViewer)
{
    EXPECT_FALSE(CourseRemoteConfig().opensPdfsInSecondaryViewer());
    for (RemoteText CourseRemoteConfig::*key :
         {&CourseRemoteConfig::PDF_OPEN_DIRECTLY_ON_WEB_IOS, &CourseRemoteConfig::PDF_OPEN_DIRECTLY_ON_WEB,
          &CourseRemoteConfig::USE_SECONDARY_PDF_VIEWER_IOS}) {
        // A new section for each key leaves the other two switches absent, which proves that one
        // alone is enough.
        CourseRemoteConfig config;
        config.*key = QStringLiteral("1");
        EXPECT_TRUE(config.opensPdfsInSecondaryViewer());
    }
}

} // namespace
