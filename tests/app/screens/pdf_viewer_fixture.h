#pragma once

#include "app/helpers/pdf_copy_cache.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/screens/my_pdf_viewer/my_pdf_viewer.h"
#include "app/screens/my_pdf_viewer/pdf_viewer_selector.h"
#include "app/storage/local_repo.h"
#include "tests/app/models/accounts/account_samples.h"
#include "tests/app/screens/app_root_fixture.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

namespace fixture {

// A PDF of `pages` numbered pages, as QPdfWriter makes it.
inline QByteArray pdfOf(int pages)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            writer.newPage();
        painter.drawText(QRect(0, 0, writer.width(), writer.height() / 3), Qt::AlignCenter,
                         QStringLiteral("Page %1").arg(page));
    }
    painter.end();
    return bytes;
}

// The app's root with a signed-in user, a cache folder of the test's own
// and a PDF of three pages at /media/notes.pdf.
class PdfViewerTest : public AppRootTest {
protected:
    void SetUp() override
    {
        AppRootTest::SetUp();
        ASSERT_TRUE(m_cache.isValid());
        m_cacheHome = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", m_cache.path().toUtf8());
        (void)LocalRepo().setUserData(SignInData::fromJson(samples::signInDataJson()));
        notes = pdfOf(3);
        serve("/media/notes.pdf", notes);
    }

    void TearDown() override
    {
        AppRootTest::TearDown();
        // The suite's own cache folder for the tests after this one.
        if (m_cacheHome.isEmpty())
            qunsetenv("XDG_CACHE_HOME");
        else
            qputenv("XDG_CACHE_HOME", m_cacheHome);
    }

    void serve(const char* path, const QByteArray& bytes)
    {
        FakeReply reply = FakeReply::empty(200).withHeader("Content-Type", "application/pdf");
        reply.body = bytes;
        server.on("GET", path, reply);
    }

    [[nodiscard]] QString link(const char* path) const { return server.url(QString::fromLatin1(path)).toString(); }

    // The viewer of `properties` as the root's only page.
    MyPDFViewer* open(MyPDFViewerProperties properties)
    {
        auto* viewer = new MyPDFViewer(std::move(properties));
        start(viewer);
        return viewer;
    }

    // Lets the copy's delay pass once the first frame is up (the clock
    // moves on at each look), then waits for the document to open.
    [[nodiscard]] bool loaded(MyPDFViewer* viewer)
    {
        return ts::waitFor([&] {
            clock.advance(PdfViewerSelector::kCopyDelay);
            return viewer->pdfLoadingListener().value();
        });
    }

    [[nodiscard]] QString shownMessage(MyPDFViewer* viewer)
    {
        QString text;
        (void)ts::waitFor([&] {
            clock.advance(PdfViewerSelector::kCopyDelay);
            const auto* selector = viewer->findChild<PdfViewerSelector*>();
            text = selector ? selector->message() : QString();
            return !text.isEmpty();
        });
        return text;
    }

    [[nodiscard]] QStringList cachedCopies() const
    {
        return QDir(PdfCopyCache::folder()).entryList(QDir::Files | QDir::System | QDir::Hidden);
    }

    QTemporaryDir m_cache;
    QByteArray m_cacheHome;
    QByteArray notes;
};

} // namespace fixture
