// The PDF viewer on the app's root, offscreen: the save options by flag and
// readiness, the pages of a local copy (Qt PDF, from its module), damaged and
// failed copies, export and download, the AI-summary button, the copy cache
// and what each opener hands the viewer.

#include "app/helpers/content_openers.h"
#include "app/helpers/download_list.h"
#include "app/helpers/pdf_copy_cache.h"
#include "app/helpers/plain_link_screens.h"
#include "app/helpers/security.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_record_data.h"
#include "app/screens/free_courses/free_course_actions.h"
#include "app/screens/my_pdf_viewer/my_pdf_viewer.h"
#include "app/screens/my_pdf_viewer/pdf_options.h"
#include "app/screens/my_pdf_viewer/pdf_viewer_selector.h"
#include "app/storage/account_traces.h"
#include "app/storage/local_repo.h"
#include "app/ui/class_cards/class_card_openers.h"
#include "app/ui/loading.h"
#include "app/ui/pdf_option_bottom_sheet.h"
#include "app/ui/use_ai_widget.h"
#include "tests/app/screens/pdf_viewer_fixture.h"
#include "tests/support/run_task.h"
#include "toolkit/json/json.h"
#include "toolkit/media/media_query.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTest>

#include <chrono>

namespace {

using fixture::PdfViewerTest;
using ts::FakeReply;

// The floating control for each save flag, with and without the side
// panel's hiding, before and after the document is open.
TEST_F(PdfViewerTest, TheSaveFlagPicksTheFloatingControlOnceTheDocumentIsOpen)
{
    enum class Control { none, single, menu };
    // Flag "1" gives a menu with both entries, "0" the single button and "3" a menu with export
    // alone. An empty, blank or absent flag gives no control. Each row runs twice, hidden or not,
    // which makes twelve viewers.
    const struct {
        std::optional<QString> flag;
        Control control;
        bool download;
        bool exportEntry;
    } cases[] = {
        {QStringLiteral("1"), Control::menu, true, true},   {QStringLiteral("0"), Control::single, true, false},
        {QStringLiteral("3"), Control::menu, false, true},  {QString(), Control::none, false, false},
        {QStringLiteral(" "), Control::none, false, false}, {std::nullopt, Control::none, false, false},
    };
    for (const auto& row : cases) {
        for (const bool hidden : {false, true}) {
            SCOPED_TRACE(row.flag.value_or(QStringLiteral("(absent)")).toStdString() + (hidden ? " hidden" : ""));
            MyPDFViewer* viewer = open({.title = QStringLiteral("Notes"),
                                        .id = QStringLiteral("7"),
                                        .link = link("/media/notes.pdf"),
                                        .saveFlag = row.flag,
                                        .forceHideSaveOptions = hidden});
            ASSERT_TRUE(shows(QStringLiteral("Notes")));
            // The pair is (menu, single button). A control that was never built and one that is
            // built but invisible both count as not shown.
            const auto controls = [&] {
                const QWidget* menu = viewer->findChild<PdfOptions*>();
                const QWidget* single = viewer->findChild<QPushButton*>(QStringLiteral("pdfDownloadButton"));
                return std::pair(menu && menu->isVisible(), single && single->isVisible());
            };
            // The loop never calls loaded(), which is what moves the clock past the copy's delay,
            // so the viewer is still waiting here.
            EXPECT_EQ(controls(), std::pair(false, false)) << "before the document is open";
            // Readiness is set by hand instead of loading a PDF. The next check does not wait, so
            // the controls have to follow the listener at once.
            viewer->pdfLoadingListener().set(true);
            // Hiding wins over the flag: "1" with hiding expects (false, false), while "1" without
            // it expects (true, false).
            const Control expected = hidden ? Control::none : row.control;
            EXPECT_EQ(controls(), std::pair(expected == Control::menu, expected == Control::single));
            // The checks below are about the menu's entries, which the other two outcomes do not
            // have.
            if (expected != Control::menu)
                continue;
            auto* menu = viewer->findChild<PdfOptions*>();
            ASSERT_TRUE(menu->isVisible());
            // A child of a closed menu is not visible whatever the flag says, so the menu must be
            // opened before its entries are compared.
            QTest::mouseClick(menu->findChild<QPushButton*>(QStringLiteral("pdfOptionsToggle")), Qt::LeftButton);
            ASSERT_TRUE(menu->isOpen());
            // The entries are children of the menu for either menu flag and differ in visibility
            // alone: with "3" the download entry exists but stays hidden.
            EXPECT_EQ(menu->findChild<QPushButton*>(QStringLiteral("pdfDownload"))->isVisible(), row.download);
            EXPECT_EQ(menu->findChild<QPushButton*>(QStringLiteral("pdfExport"))->isVisible(), row.exportEntry);
            EXPECT_FALSE(menu->findChild<QPushButton*>(QStringLiteral("pdfWebView"))->isVisible());
        }
    }
}

// This goes the whole way from the served file to the page box, with no save flag, since the pages
// do not depend on one.
TEST_F(PdfViewerTest, TheLocalCopyOpensItsPagesWithThePageBox)
{
    MyPDFViewer* viewer = open({.title = QStringLiteral("Notes"), .link = link("/media/notes.pdf")});
    ASSERT_TRUE(loaded(viewer));
    auto* count = viewer->findChild<QLabel*>(QStringLiteral("pdfPageCount"));
    auto* box = viewer->findChild<QLineEdit*>(QStringLiteral("pdfPageBox"));
    ASSERT_TRUE(count && box);
    // The total comes from the opened document, which pdfOf(3) made, so it proves that the pages
    // were read and not just the bytes fetched.
    EXPECT_EQ(count->text(), QStringLiteral(" / 3"));
    EXPECT_EQ(box->text(), QStringLiteral("1"));
    EXPECT_EQ(box->size(), QSize(30, 30));
    // Digits only; a page past the end stays where it is.
    QTest::keyClicks(box, QStringLiteral("x"));
    EXPECT_EQ(box->text(), QStringLiteral("1"));
    // setText() fills the box without key presses, and Return then asks for the page. 9 is beyond
    // the 3 pages, so the box falls back to 1, the page still in view.
    box->setText(QStringLiteral("9"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->text(), QStringLiteral("1"));
    box->setText(QStringLiteral("3"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(ts::waitFor([&] { return box->text() == u"3"; }));
    EXPECT_TRUE(viewer->findChild<QWidget*>(QStringLiteral("Watermark")));

    const QList<ts::RecordedRequest> fetched = server.requestsTo(u"/media/notes.pdf");
    // One request has to cover opening and paging alike. The size is asserted because front()
    // needs an entry to read.
    ASSERT_EQ(fetched.size(), 1);
    EXPECT_FALSE(fetched.front().header("Referer").isEmpty());
}

// Two kinds of failure are covered: a download that succeeds but yields no readable PDF, and a
// download the server refuses. They give different messages, but neither may leave a file behind.
TEST_F(PdfViewerTest, BadLinksAndFilesShowAMessageAndKeepNoCopy)
{
    QByteArray cut = notes.left(notes.size() / 2);
    serve("/media/cut.pdf", cut);
    // serve() labels this page application/pdf like a real one, so only its content can give it
    // away.
    serve("/media/page.pdf", "<html>not a PDF</html>");
    server.on("GET", "/media/missing.pdf", FakeReply::empty(404));
    const QString damaged = QStringLiteral("This PDF could not be opened: the file is damaged or is not a PDF.");
    const struct {
        const char* path;
        QString message;
    } cases[] = {
        {"/media/cut.pdf", damaged},
        {"/media/page.pdf", damaged},
        {"/media/missing.pdf", QStringLiteral("The PDF could not be downloaded (the server answered 404)")},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.path);
        MyPDFViewer* viewer = open({.link = link(row.path), .saveFlag = QStringLiteral("1")});
        // When no message comes in time, shownMessage() returns an empty string and the comparison
        // fails, so a hang cannot pass for a result.
        EXPECT_EQ(shownMessage(viewer), row.message);
        // The listener must stay false after a failure, because turning it true is what brings up
        // the save options.
        EXPECT_FALSE(viewer->pdfLoadingListener().value());
        // Flag "1" does build the menu, so it has to be found and be invisible; a missing menu
        // would fail here too.
        const QWidget* menu = viewer->findChild<PdfOptions*>();
        EXPECT_TRUE(menu && !menu->isVisible()) << "no save option for a PDF that does not show";
        // cachedCopies() lists hidden and system entries as well, so a leftover partial file under
        // a dotted name would also be caught. The folder is shared by the rows, so each one must
        // leave it empty.
        EXPECT_TRUE(cachedCopies().isEmpty()) << cachedCopies().join(u' ').toStdString();
    }

    // A blank link shows its text and fetches nothing.
    MyPDFViewer* blank = open({.link = QStringLiteral("  "), .saveFlag = QStringLiteral("1")});
    EXPECT_TRUE(shows(QStringLiteral("Unexpected error occured")));
    // The selector is the part that loads the copy, so its absence shows that two spaces count as
    // a blank link and no load was started.
    EXPECT_FALSE(blank->findChild<PdfViewerSelector*>());
}

// SetUp stores a user for every test of this fixture, so this case has to remove that user before
// the viewer is opened.
TEST_F(PdfViewerTest, WithoutAStoredUserOnlyTheSpinnerShows)
{
    LocalRepo().clearData(true);
    MyPDFViewer* viewer = open({.title = QStringLiteral("Notes"), .link = link("/media/notes.pdf")});
    // The spinner is waited for first; the absence checks after it would otherwise pass on a
    // viewer that has not built anything yet.
    ASSERT_TRUE(ts::waitFor([&] { return viewer->findChild<Loading*>(); }));
    EXPECT_FALSE(ts::showsText(viewer, QStringLiteral("Notes")));
    EXPECT_FALSE(viewer->findChild<PdfViewerSelector*>());
}

// Export writes the copy where the user chose; a dismissed dialog says
// nothing, a failed write says so, and a second Export while one runs is
// ignored.
TEST_F(PdfViewerTest, ExportSavesTheCopyOnceAtATime)
{
    MyPDFViewer* viewer = open({.title = QStringLiteral("Chapter: 1 (notes)"),
                                .link = link("/media/notes.pdf"),
                                .saveFlag = QStringLiteral("3")});
    // Loading first puts the copy in the cache, which lets the request count further down show
    // that export does not fetch it again.
    ASSERT_TRUE(loaded(viewer));
    QTemporaryDir target;
    const QString chosen = target.filePath(QStringLiteral("saved.pdf"));
    int asked = 0;
    QString suggested;
    // The chooser captures this by reference and reads it at each call, so one chooser serves
    // three exports: a good path, an empty one for a dismissed dialog, and one that cannot be
    // written.
    QString answer;
    // The chooser takes the place of the file dialog. It presses Export again while the outer
    // export still waits for its answer; without the guard that press would call the chooser
    // again, and asked would go past 1.
    viewer->setSavePathChooser([&](const QWidget*, const QString& offered) {
        ++asked;
        suggested = offered;
        // A tap while the dialog is up starts nothing.
        tk::detach(viewer->onExportButtonPressed());
        return answer;
    });

    answer = chosen;
    ts::runTask(viewer->onExportButtonPressed());
    EXPECT_EQ(asked, 1);
    // Only the ending is checked here, not what becomes of the colon and brackets in the title.
    EXPECT_TRUE(suggested.endsWith(u".pdf")) << suggested.toStdString();
    QFile saved(chosen);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The export has to match the served PDF byte for byte, not merely exist.
    EXPECT_EQ(saved.readAll(), notes);
    EXPECT_TRUE(shows(QStringLiteral("Exported successfully")));
    // The flag must be cleared after success, dismissal and failure alike, since a flag left set
    // would make every later Export do nothing.
    EXPECT_FALSE(viewer->isExporting());
    EXPECT_EQ(server.requestsTo(u"/media/notes.pdf").size(), 1) << "export reuses the copy";

    answer.clear();
    ts::runTask(viewer->onExportButtonPressed());
    // The count going from 1 to 2 shows that the finished export no longer blocks a new one, and
    // that the nested press was again ignored.
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(viewer->isExporting());

    // Below a file, where no folder can be made.
    answer = target.filePath(QStringLiteral("saved.pdf/inside.pdf"));
    // This relies on the first export having left saved.pdf as a plain file: a file cannot hold
    // inside.pdf, so the write must fail.
    ts::runTask(viewer->onExportButtonPressed());
    EXPECT_TRUE(shows(QStringLiteral("Error exporting PDF")));
    EXPECT_FALSE(viewer->isExporting());
}

// Download closes the viewer, records the PDF once (under the link when the
// id is blank) and opens the downloads on their PDF tab either way.
TEST_F(PdfViewerTest, DownloadRecordsThePdfOnceAndOpensTheDownloads)
{
    // Holds the arguments of each opening of the downloads screen, in order, so its size tells how
    // often the screen was opened.
    QList<QVariantList> downloads;
    // The registry is shared beyond this test, so its factories are copied before one is replaced
    // and put back at the end.
    const std::map<ScreenId, ScreenFactories::Factory> registered = ScreenFactories::shared().factories();
    ScreenFactories::shared().add(ScreenId::Downloads, [&](const ScreenRequest& spec) {
        downloads.append(spec.arguments);
        auto* page = new QLabel(QStringLiteral("Downloads"));
        page->setObjectName(QStringLiteral("Downloads"));
        return page;
    });
    const CourseWiseDownloadData course{
        .thumbnail = QStringLiteral("t.png"), .type = QStringLiteral("101"), .name = QStringLiteral("Maths")};
    const QString solution = link("/media/notes.pdf");
    // The first round stores the PDF and the second meets it already stored. Both use the same
    // properties, so the record is the only difference.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The viewer is pushed over this page, so there is something to return to when Download
        // closes it.
        start(new QLabel(QStringLiteral("Results")));
        auto* viewer = new MyPDFViewer({.courseWiseDownloadData = course,
                                        .title = QStringLiteral("Solutions"),
                                        .link = solution,
                                        .saveFlag = QStringLiteral("0")});
        (void)m_navigator->push(tk::pageRoute(viewer));
        // Two routes mean that the results page and the viewer are both on the navigator, which
        // must hold before the viewer can be closed from its button.
        ASSERT_TRUE(ts::waitFor([&] { return m_navigator->routes().size() == 2; }));
        // Setting the listener shows the button without a real load; Download is tested here apart
        // from the copy.
        viewer->pdfLoadingListener().set(true);
        auto* button = viewer->findChild<QPushButton*>(QStringLiteral("pdfDownloadButton"));
        ASSERT_TRUE(button);
        button->click();
        // The total is 1 after the first round and 2 after the second, so a PDF that is already
        // stored still leads to the downloads screen.
        ASSERT_TRUE(ts::waitFor([&] { return downloads.size() == round + 1; }));
        // The first argument is the index of the PDF tab and the second the course, which must
        // come through the route's variants unchanged.
        EXPECT_EQ(downloads.back().value(0).toInt(), 1);
        EXPECT_EQ(downloads.back().value(1).value<CourseWiseDownloadData>(), course);
        // Only the second round has something to say; the first opens the downloads without a
        // message.
        EXPECT_EQ(snackBarText(), round == 0 ? QString() : QStringLiteral("Already in downloads"));
        const QMap<QString, DownloadObject> stored = DownloadList::getDownloadedpdfData();
        // The size is 1 in both rounds, so the second tap neither added an entry nor removed the
        // first.
        ASSERT_EQ(stored.size(), 1);
        // The viewer was given no id, so the link is stored in its place. Were the blank id stored
        // instead, all PDFs without one would look like the same download.
        EXPECT_EQ(stored.first().id, solution);
        EXPECT_EQ(stored.first().name, QStringLiteral("Solutions"));
        EXPECT_EQ(stored.first().type, QStringLiteral("PDF"));
        EXPECT_EQ(stored.first().courseWiseDownloadData, course);
        EXPECT_FALSE(DownloadList::notAlreadyDownloaded(solution, QStringLiteral("PDF")));
        EXPECT_TRUE(DownloadList::notAlreadyDownloaded(link("/media/other.pdf"), QStringLiteral("PDF")))
            << "another blank-id PDF is not taken for this one";
    }
    ScreenFactories::shared().restore(registered);
}

// The first part checks the address for each mix of settings, where an empty address means no
// button. The second part clicks a real button and checks which address it opens.
TEST_F(PdfViewerTest, TheAiSummaryButtonShowsOnlyWithItsSwitchBaseAndLink)
{
    const struct {
        std::optional<QString> show;
        std::optional<QString> base;
        QString link;
        AiSummaryType type;
        QString address;
    } cases[] = {
        {QStringLiteral("1"), QStringLiteral("https://ai.example/pdf"), QStringLiteral("s/1"), AiSummaryType::pdf,
         QStringLiteral("https://ai.example/pdf/s/1")},
        {QStringLiteral("yes"), QStringLiteral("https://ai.example/pdf"), QStringLiteral("s/1"), AiSummaryType::pdf,
         QStringLiteral("https://ai.example/pdf/s/1")},
        {QStringLiteral("1"), QStringLiteral("https://ai.example/video"), QStringLiteral("v"), AiSummaryType::video,
         QStringLiteral("https://ai.example/video/v")},
        {QStringLiteral("0"), QStringLiteral("https://ai.example/pdf"), QStringLiteral("s/1"), AiSummaryType::pdf, {}},
        {QString(), QStringLiteral("https://ai.example/pdf"), QStringLiteral("s/1"), AiSummaryType::pdf, {}},
        {std::nullopt, QStringLiteral("https://ai.example/pdf"), QStringLiteral("s/1"), AiSummaryType::pdf, {}},
        {QStringLiteral("1"), QStringLiteral(" "), QStringLiteral("s/1"), AiSummaryType::pdf, {}},
        {QStringLiteral("1"), QStringLiteral("https://ai.example/pdf"), QStringLiteral(" "), AiSummaryType::pdf, {}},
        // The video's base is not the PDF's.
        {QStringLiteral("1"), QStringLiteral("https://ai.example/pdf"), QStringLiteral("v"), AiSummaryType::video, {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.address.toStdString() + " " + row.show.value_or(QStringLiteral("(absent)")).toStdString());
        // A new configuration for each row keeps a base address set by one row from helping the
        // next.
        ConfigurationModel configuration;
        configuration.basicRemoteConfig.SHOW_USE_AI_BUTTON = row.show;
        // Rows that expect no address put their base here even when their type is video. The last
        // row thus has a PDF base but no video base, and must not borrow it.
        if (row.type == AiSummaryType::pdf || row.address.isEmpty())
            configuration.basicRemoteConfig.PDF_SUMMARY_BASE_URL = row.base;
        if (row.type == AiSummaryType::video && !row.address.isEmpty())
            configuration.basicRemoteConfig.VIDEO_SUMMARY_BASE_URL = row.base;
        fixture::flavor().remoteAppConfig = configuration;
        EXPECT_EQ(UseAiWidget::summaryAddressFor(row.link, row.type), row.address);
    }

    QStringList opened;
    const std::map<ScreenId, ScreenFactories::Factory> registered = ScreenFactories::shared().factories();
    ScreenFactories::shared().add(ScreenId::MyWebView, [&](const ScreenRequest& spec) {
        opened.append(spec.arguments.value(0).toString());
        return new QLabel(QStringLiteral("page"));
    });
    // The configuration left by the loop's last row is used here: the switch is "1" and the PDF
    // base is set, so the button appears. A new last row in the table must keep both.
    MyPDFViewer* viewer = open({.link = link("/media/notes.pdf"), .pdfSummaryLink = QStringLiteral("s/1")});
    ASSERT_TRUE(ts::waitFor([&] { return viewer->findChild<QWidget*>(QStringLiteral("useAiButton")); }));
    QTest::mouseClick(viewer->findChild<QWidget*>(QStringLiteral("useAiButton")), Qt::LeftButton);
    // The page stub records its first argument, so the click is followed through to the joined
    // address and not just to some page opening.
    EXPECT_TRUE(ts::waitFor([&] { return opened == QStringList{QStringLiteral("https://ai.example/pdf/s/1")}; }));
    ScreenFactories::shared().restore(registered);
}

// The sheet is built directly here and not through the bottom sheet helper, so its size, spacing
// and callbacks are checked on their own.
TEST_F(PdfViewerTest, TheTwoPdfSheetOffersWhatTheItemHas)
{
    start(new QLabel(QStringLiteral("Lecture")));
    int first = 0;
    int second = 0;
    PdfOptionBottomSheet both(
        true, true, [&] { ++first; }, [&] { ++second; });
    EXPECT_EQ(both.height(), 200);
    EXPECT_TRUE(ts::showsText(&both, QStringLiteral("View PDF")));
    auto* one = both.findChild<QWidget*>(QStringLiteral("firstPdf"));
    auto* two = both.findChild<QWidget*>(QStringLiteral("secondPdf"));
    ASSERT_TRUE(one && two);
    // Each button is a square whose side is 6 percent of the media height, rounded: a height of
    // 800 gives 48 pixels.
    EXPECT_EQ(one->width(), qRound(tk::MediaQuery::of(&both).size.height() * 0.06));
    EXPECT_EQ(one->width(), one->height());
    // Positions are settled by the layout when the sheet is shown, so the gap is measured only
    // after this.
    both.show();
    // QRect::right() is the last pixel inside the button, hence the extra 1. A button at 10 that
    // is 48 wide has its right at 57, and with the next at 88 the gap is 88 - 57 - 1 = 30.
    EXPECT_EQ(two->x() - one->geometry().right() - 1, 30);
    QTest::mouseClick(two, Qt::LeftButton);
    // Only the second counter may move, which also catches two callbacks that were swapped.
    EXPECT_EQ(std::pair(first, second), std::pair(0, 1));

    PdfOptionBottomSheet onlySecond(
        false, true, [] {}, [] {});
    // A PDF that is not offered gets no button at all, rather than a hidden one.
    EXPECT_FALSE(onlySecond.findChild<QWidget*>(QStringLiteral("firstPdf")));
    EXPECT_TRUE(onlySecond.findChild<QWidget*>(QStringLiteral("secondPdf")));
}

// The copy's name holds a digest of the whole link, so links that end alike
// never share one; it is fetched once, and what is planted at its name is
// never read.
TEST_F(PdfViewerTest, TheCopyCacheNamesFetchesOnceAndRefusesWhatWasPlanted)
{
    // Both links end in notes.pdf and differ only in their folder, so a name made from the last
    // part alone would give one file for two PDFs.
    const QString a = link("/media/notes.pdf");
    const QString b = link("/other/notes.pdf");
    EXPECT_NE(PdfCopyCache::fileNameFor(a), PdfCopyCache::fileNameFor(b));
    EXPECT_TRUE(PdfCopyCache::fileNameFor(a).startsWith(u"v1_"));
    EXPECT_TRUE(PdfCopyCache::fileNameFor(a).endsWith(u"_notes.pdf"));
    // Decoded, %2F is a slash, and the name would then climb out of the cache folder through its
    // "..". Whatever the link holds, the name must stay a single path part.
    EXPECT_FALSE(PdfCopyCache::fileNameFor(QStringLiteral("https://x/a/..%2F..%2Fetc%2Fpasswd")).contains(u'/'));
    // In Qt's permission bits the mask 0x0077 covers read, write and execute for the group and for
    // others.
    EXPECT_EQ(QFileInfo(PdfCopyCache::folder()).permissions() & 0x0077, 0) << "the folder is the user's alone";

    const QString path = ts::runTask(PdfCopyCache::cachePdfCopy(a));
    EXPECT_EQ(QFileInfo(path).fileName(), PdfCopyCache::fileNameFor(a));
    // The second call returns the same path while the request count stays at 1, so it was answered
    // from the folder.
    EXPECT_EQ(ts::runTask(PdfCopyCache::cachePdfCopy(a)), path);
    EXPECT_EQ(server.requestsTo(u"/media/notes.pdf").size(), 1);

    // A symlink at the copy's name: the link goes, its target is untouched.
    QTemporaryDir elsewhere;
    // The target lies outside the cache folder and holds known text, so both following the link
    // and writing through it would show.
    const QString target = elsewhere.filePath(QStringLiteral("secret"));
    QFile secret(target);
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("kept");
    secret.close();
    // The real copy has to go first, because QFile::link() does not replace an existing file.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::link(target, path));
    EXPECT_EQ(ts::runTask(PdfCopyCache::cachePdfCopy(a)), path);
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    QFile copy(path);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // The content is the served PDF and not "kept", so the symlink was neither read nor taken for
    // a valid copy.
    EXPECT_EQ(copy.readAll(), notes);
    ASSERT_TRUE(secret.open(QIODevice::ReadOnly));
    // Had the new copy been written through the symlink, this file would now hold the PDF.
    EXPECT_EQ(secret.readAll(), "kept");

    // An empty file there is fetched again.
    copy.close();
    // The file is still open for reading from the check above, so it is closed first; an open
    // QFile cannot be opened again. Truncate then leaves an empty file at the copy's name.
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly | QIODevice::Truncate));
    copy.close();
    (void)ts::runTask(PdfCopyCache::cachePdfCopy(a));
    EXPECT_EQ(QFileInfo(path).size(), notes.size());
    // The three requests are the first fetch, the one after the symlink and the one after the
    // empty file. The repeated call near the start added none.
    EXPECT_EQ(server.requestsTo(u"/media/notes.pdf").size(), 3);

    // A transfer cut short keeps nothing.
    FakeReply cut = FakeReply::empty(200).withHeader("Content-Type", "application/pdf");
    cut.body = notes;
    // The reply breaks off after 10 bytes of a longer body, so this is a failed transfer, unlike
    // the damaged files elsewhere that arrive complete.
    server.on("GET", "/media/cut.pdf", cut.cutAfterBytes(10));
    EXPECT_THROW((void)ts::runTask(PdfCopyCache::cachePdfCopy(link("/media/cut.pdf"))), std::runtime_error);
    // The one name left is that of the earlier copy: the broken transfer left no partial file and
    // did not disturb what was already stored.
    EXPECT_EQ(cachedCopies(), QStringList{PdfCopyCache::fileNameFor(a)});
    // A link to a local file is refused with an exception, so the cache cannot be used to copy
    // files from the user's own disk.
    EXPECT_THROW((void)ts::runTask(PdfCopyCache::cachePdfCopy(QStringLiteral("file:///etc/passwd"))),
                 std::runtime_error);

    // A sign-out empties the folder.
    PdfCopyCache::clearAtSignOut();
    AccountTraces::clearAll();
    // The check follows both calls, so it shows their joint result and not which of them removed
    // the copy.
    EXPECT_TRUE(cachedCopies().isEmpty());
}

// Every opener hands the viewer its one properties value.
TEST_F(PdfViewerTest, EachOpenerHandsTheViewerItsProperties)
{
    QList<MyPDFViewerProperties> opened;
    const std::map<ScreenId, ScreenFactories::Factory> registered = ScreenFactories::shared().factories();
    // The stub turns each request back into properties, as the viewer would receive them, and
    // returns a plain label. No viewer is built, so none of the example links is fetched.
    ScreenFactories::shared().add(ScreenId::MyPDFViewer, [&](const ScreenRequest& spec) {
        opened.append(MyPDFViewerProperties::of(spec));
        return new QLabel(QStringLiteral("viewer"));
    });
    start(new QLabel(QStringLiteral("Course")));
    const QWidget* context = m_navigator;

    // The course and the item feed different fields: the course becomes the download's course
    // data, with its id 101 as the type, while the item gives title, id, flag and summary link.
    AllCourseData course;
    course.id = "101";
    course.courseName = "Maths";
    course.courseThumbnail = "m.png";
    CourseRecordData item;
    item.id = "6103";
    item.title = "Chapter Notes";
    item.saveFlag = "1";
    item.pdfSummaryLink = "summary-6103";
    // The four openers run in a fixed order, and the checks below find their results by that
    // position, so a new opener belongs at the end.
    ContentOpeners::standard().pdf(context, item, course, QStringLiteral("https://cdn.example/n.pdf"));
    ClassCardOpeners::standard().pdf(context, {.groupType = QStringLiteral("102"),
                                               .title = QStringLiteral("Class notes"),
                                               .id = QStringLiteral("8"),
                                               .link = QStringLiteral("https://cdn.example/c.pdf"),
                                               .saveFlag = QStringLiteral("0"),
                                               .summaryLink = QStringLiteral("summary-8")});
    PlainLinkScreens::openPdf(context, QStringLiteral("https://cdn.example/s.pdf"), QStringLiteral("3"));
    // This opener takes an encrypted link but must hand on the plain one, as the last comparison
    // expects.
    free_course_actions::viewPdf(context,
                                 {.id = QStringLiteral("44"),
                                  .title = QStringLiteral("Free notes"),
                                  .thumbnail = QStringLiteral("f.png"),
                                  .ypdfLink = Security::encryptField(QStringLiteral("https://cdn.example/f.pdf")),
                                  .saveFlag = QStringLiteral("1")});
    // The count is asserted, not just expected, because the lines below index up to 3 and would
    // read past a shorter list.
    ASSERT_EQ(opened.size(), 4);

    const CourseWiseDownloadData maths{
        .thumbnail = QStringLiteral("m.png"), .type = QStringLiteral("101"), .name = QStringLiteral("Maths")};
    EXPECT_EQ(opened[0], (MyPDFViewerProperties{.courseWiseDownloadData = maths,
                                                .title = QStringLiteral("Chapter Notes"),
                                                .id = QStringLiteral("6103"),
                                                .link = QStringLiteral("https://cdn.example/n.pdf"),
                                                .saveFlag = QStringLiteral("1"),
                                                .pdfSummaryLink = QStringLiteral("summary-6103")}));
    // A class card knows only its group type, so the thumbnail and name of the course data stay
    // unset.
    EXPECT_EQ(opened[1],
              (MyPDFViewerProperties{.courseWiseDownloadData = CourseWiseDownloadData{.type = QStringLiteral("102")},
                                     .title = QStringLiteral("Class notes"),
                                     .id = QStringLiteral("8"),
                                     .link = QStringLiteral("https://cdn.example/c.pdf"),
                                     .saveFlag = QStringLiteral("0"),
                                     .pdfSummaryLink = QStringLiteral("summary-8")}));
    // A plain link has no course, title or id: the course data falls back to others(), and only
    // the link and the flag are passed on.
    EXPECT_EQ(opened[2], (MyPDFViewerProperties{.courseWiseDownloadData = CourseWiseDownloadData::others(),
                                                .link = QStringLiteral("https://cdn.example/s.pdf"),
                                                .saveFlag = QStringLiteral("3")}));
    // A free course stands in for its own course data: its id 44 serves as both type and id, and
    // its title as both name and title.
    EXPECT_EQ(opened[3],
              (MyPDFViewerProperties{
                  .courseWiseDownloadData =
                      CourseWiseDownloadData{.thumbnail = u"f.png"_qs, .type = u"44"_qs, .name = u"Free notes"_qs},
                  .title = QStringLiteral("Free notes"),
                  .id = QStringLiteral("44"),
                  .link = QStringLiteral("https://cdn.example/f.pdf"),
                  .saveFlag = QStringLiteral("1")}));
    ScreenFactories::shared().restore(registered);
}

} // namespace
