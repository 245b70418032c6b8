#pragma once

#include "app/helpers/download_helper.h"
#include "toolkit/widgets/screen.h"

#include <QString>

#include <optional>

// A course certificate: its page in the in-app web page, with a floating
// button that exports the certificate as a PDF to a place the student picks
// ("Certificate exported successfully : " and the path, or "Error exporting
// Certificate"; a dismissed save dialog says nothing). An address that does
// not decipher to a web address the app opens shows "Error opening
// certificate" and closes the page.
class CertificateScreen final : public tk::Screen {
    Q_OBJECT

public:
    // `certificateUrl` as the server enciphers it; `choosePath` asks where
    // to save.
    explicit CertificateScreen(QString certificateUrl,
                               DownloadHelper::SavePathChooser choosePath = DownloadHelper::askSavePath,
                               QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(CertificateScreen)

    // The download button's work; completes once its dialog is up.
    QCoro::Task<> exportCertificate();

protected:
    [[nodiscard]] QWidget* build() override;

private:
    QString m_certificateUrl;
    DownloadHelper::SavePathChooser m_choosePath;
};

// The plain address of an enciphered field when it is one the app opens in
// its own web page (https with a host, or plain http to a loopback address);
// none otherwise. Throws CipherError when the field does not decipher.
[[nodiscard]] std::optional<QString> inAppWebAddress(const QString& field);
