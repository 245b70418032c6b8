#include "app/screens/my_pdf_viewer/pdf_options.h"

#include "app/config/style/material_icon.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/round_icon_button.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/time/animation.h"

#include <QPushButton>
#include <QRegion>

#include <chrono>
#include <cmath>
#include <numbers>

namespace {

constexpr MaterialIcon kPdfMenuIcon{0xE5D2};     // menu
constexpr MaterialIcon kPdfCloseIcon{0xE5CD};    // close
constexpr MaterialIcon kPdfDownloadIcon{0xE2C4}; // file_download
constexpr MaterialIcon kPdfWebIcon{0xE894};      // language
constexpr std::chrono::milliseconds kFanDuration{220};
// The entries are wider than the main button: it sits this far in from the
// square's right and bottom edges, so the entries beside and above it fit.
constexpr int kMainInset = (PdfOptions::kEntrySide - PdfOptions::kMainSide) / 2;
constexpr int kFanExtent =
    kMainInset + PdfOptions::kMainSide / 2 + PdfOptions::kFanRadius + PdfOptions::kEntrySide / 2 + 4;

} // namespace

PdfOptions::PdfOptions(Properties properties, QWidget* parent)
    : QWidget(parent),
      m_properties(std::move(properties)),
      m_toggle(blackRoundIconButton(kPdfMenuIcon, kMainSide, QStringLiteral("pdfOptionsToggle"),
                                    [this] { setOpen(!m_open); }))
{
    setObjectName(QStringLiteral("PdfOptions"));
    setFixedSize(kFanExtent, kFanExtent);
    const auto run = [this](const std::function<void()>& action) {
        return [this, action] {
            setOpen(false);
            if (action)
                action();
        };
    };
    addEntry(
        blackRoundIconButton(kPdfDownloadIcon, kEntrySide, QStringLiteral("pdfDownload"), run(m_properties.onDownload)),
        m_properties.showDownload);
    QPushButton* exportEntry = addEntry(new QPushButton(QStringLiteral("Export")), m_properties.showExport);
    exportEntry->setObjectName(QStringLiteral("pdfExport"));
    exportEntry->setFixedSize(kEntrySide, kEntrySide);
    exportEntry->setCursor(Qt::PointingHandCursor);
    exportEntry->setStyleSheet(QStringLiteral("QPushButton { background: black; color: white; border-radius: %1px;"
                                              " padding: 0; font-size: 14pt; font-weight: 600; }")
                                   .arg(kEntrySide / 2));
    connect(exportEntry, &QPushButton::clicked, this, [action = run(m_properties.onExport)] { tk::guarded(action); });
    addEntry(blackRoundIconButton(kPdfWebIcon, kEntrySide, QStringLiteral("pdfWebView"), run(m_properties.onWebView)),
             m_properties.showWebView);
    m_toggle->setParent(this);
    m_toggle->move(width() - kMainInset - kMainSide, height() - kMainInset - kMainSide);
    m_toggle->raise();
    m_animation = std::make_unique<tk::Animation>(
        kFanDuration, [this](double progress) { place(m_open ? progress : 1 - progress); }, [] {});
    place(0);
}

PdfOptions::~PdfOptions() = default;

QPushButton* PdfOptions::addEntry(QPushButton* entry, bool shown)
{
    entry->setParent(this);
    entry->hide();
    if (shown)
        m_entries.append(entry);
    return entry;
}

void PdfOptions::setOpen(bool open)
{
    if (open == m_open)
        return;
    m_open = open;
    delete m_toggle->findChild<MaterialIconView*>();
    auto* glyph = new MaterialIconView(open ? kPdfCloseIcon : kPdfMenuIcon, kMainSide * 26.0 / 56.0, Qt::white);
    glyph->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_toggle->layout()->addWidget(glyph);
    m_toggle->layout()->setAlignment(glyph, Qt::AlignCenter);
    m_animation->start();
}

void PdfOptions::place(double progress)
{
    const QPointF centre(QRectF(m_toggle->geometry()).center());
    QRegion clickable(m_toggle->geometry(), QRegion::Ellipse);
    const qsizetype count = m_entries.size();
    for (qsizetype i = 0; i < count; ++i) {
        // From straight left to straight up, evenly.
        const double angle = count == 1 ? std::numbers::pi * 1.25
                                        : std::numbers::pi + (std::numbers::pi / 2) * double(i) / double(count - 1);
        const double radius = kFanRadius * progress;
        const QPointF at = centre + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
        QPushButton* entry = m_entries[i];
        entry->move(int(at.x() - kEntrySide / 2.0), int(at.y() - kEntrySide / 2.0));
        entry->setVisible(progress > 0);
        if (progress > 0)
            clickable += QRegion(entry->geometry(), QRegion::Ellipse);
    }
    setMask(clickable);
}
