// Pictures of the PDF viewer on a real display, for a person to look at
// (LINDMAR_SCREENSHOT_DIR keeps them): a long PDF with the watermark and the
// open options menu, the single download button, the two-PDF sheet, a
// damaged file's message and the viewer in a player's side panel.

#include "app/blocs/pdf_on_player/pdf_on_player_state.h"
#include "app/helpers/bottom_sheet_helper.h"
#include "app/helpers/security.h"
#include "app/models/configuration/configuration_model.h"
#include "app/screens/my_pdf_viewer/pdf_options.h"
#include "app/screens/players/player_panel_parts.h"
#include "app/ui/pdf_option_bottom_sheet.h"
#include "tests/app/screens/pdf_viewer_fixture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Each test brings a page into the state to be pictured, checks it, and only then calls
// captureWindow, so a failed ASSERT stops the test before a misleading picture is taken.
class PdfViewerScreenshots : public fixture::PdfViewerTest {
protected:
    void SetUp() override
    {
        // The base goes first: it stores the user and moves the cache to the test's own folder,
        // and both must be in place before a viewer opens.
        PdfViewerTest::SetUp();
        ConfigurationModel configuration;
        configuration.basicRemoteConfig.WATER_MARK_FOR_VIDEOS = QStringLiteral("1");
        // The AI button needs this switch, the base address below and a summary link together, so
        // of these tests only the long PDF, which passes one, can show it.
        configuration.basicRemoteConfig.SHOW_USE_AI_BUTTON = QStringLiteral("1");
        configuration.basicRemoteConfig.PDF_SUMMARY_BASE_URL = QStringLiteral("https://ai.example/pdf");
        fixture::flavor().remoteAppConfig = configuration;
        serve("/media/long.pdf", fixture::pdfOf(40));
    }

    // Waits for the pages in view to be drawn.
    static void letThePagesRender() { QTest::qWait(600); }
};

TEST_F(PdfViewerScreenshots, ALongPdfWithTheWatermarkAndTheOpenMenu)
{
    MyPDFViewer* viewer = open({.title = QStringLiteral("Question bank"),
                                .id = QStringLiteral("9"),
                                .link = link("/media/long.pdf"),
                                .saveFlag = QStringLiteral("1"),
                                .pdfSummaryLink = QStringLiteral("bank")});
    ASSERT_TRUE(loaded(viewer));
    auto* menu = viewer->findChild<PdfOptions*>();
    ASSERT_TRUE(menu);
    // The menu is opened directly, without a click on its toggle; the toggle itself is covered by
    // the offscreen tests.
    menu->setOpen(true);
    // loaded() returns when the document is open, which can be before its pages are painted, hence
    // the extra wait.
    letThePagesRender();
    EXPECT_TRUE(ts::showsText(viewer, QStringLiteral("Export")));
    captureWindow(QStringLiteral("pdf-viewer-long-with-menu"));
}

TEST_F(PdfViewerScreenshots, TheSingleDownloadButton)
{
    MyPDFViewer* viewer =
        open({.title = QStringLiteral("Notes"), .link = link("/media/notes.pdf"), .saveFlag = QStringLiteral("0")});
    ASSERT_TRUE(loaded(viewer));
    ASSERT_TRUE(viewer->findChild<QPushButton*>(QStringLiteral("pdfDownloadButton")));
    letThePagesRender();
    captureWindow(QStringLiteral("pdf-viewer-download-button"));
}

TEST_F(PdfViewerScreenshots, TheTwoPdfSheet)
{
    auto* page = new QLabel(QStringLiteral("Lecture 4: Quadratic Equations"));
    page->setAlignment(Qt::AlignCenter);
    start(page);
    (void)BottomSheetHelper().showCustomBottomSheet(page, true, [] {
        return new PdfOptionBottomSheet(
            true, true, [] {}, [] {});
    });
    ASSERT_TRUE(shows(QStringLiteral("View PDF")));
    // The text can be found while the sheet is still moving into place, so a short fixed wait
    // comes before the picture.
    QTest::qWait(300);
    captureWindow(QStringLiteral("pdf-viewer-two-pdf-sheet"));
}

TEST_F(PdfViewerScreenshots, ADamagedFilesMessage)
{
    // Half of the file's bytes arrive as a complete 200 reply, so the transfer succeeds and it is
    // the opening that fails.
    serve("/media/cut.pdf", notes.left(notes.size() / 2));
    MyPDFViewer* viewer =
        open({.title = QStringLiteral("Notes"), .link = link("/media/cut.pdf"), .saveFlag = QStringLiteral("1")});
    // This also serves as the wait: shownMessage() returns once there is text, or an empty string
    // when none came in time.
    EXPECT_FALSE(shownMessage(viewer).isEmpty());
    captureWindow(QStringLiteral("pdf-viewer-damaged-file"));
}

TEST_F(PdfViewerScreenshots, TheViewerInAPlayersSidePanel)
{
    auto* player = new QWidget;
    auto* row = new QHBoxLayout(player);
    row->setContentsMargins(0, 0, 0, 0);
    auto* video = new QLabel(QStringLiteral("video"));
    video->setAlignment(Qt::AlignCenter);
    video->setStyleSheet(QStringLiteral("background: black; color: white;"));
    // The stretch factors 3 and 2 give the video about three fifths of the width and the panel
    // two, as 600 and 400 of 1000 pixels.
    row->addWidget(video, 3);
    // The state carries its link encrypted, so the document can load below only if the link is
    // decrypted on the way to the viewer.
    const OpenPdfState state{.pdfLink = Security::encryptField(link("/media/notes.pdf"))};
    row->addWidget(player_panel::pdfPanel(
                       state, CourseWiseDownloadData::others(), nullptr, [] {}, QStringLiteral("recorded")),
                   2);
    start(player);
    // The panel builds the viewer itself, so the test has to look it up among the player's
    // children.
    auto* viewer = player->findChild<MyPDFViewer*>();
    ASSERT_TRUE(viewer);
    ASSERT_TRUE(loaded(viewer));
    EXPECT_FALSE(viewer->findChild<PdfOptions*>()) << "the side panel has no save options";
    letThePagesRender();
    captureWindow(QStringLiteral("pdf-viewer-side-panel"));
}

} // namespace
