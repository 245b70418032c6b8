#include "platform/firebase/common/secret_scrubber.h"

#include "config/build_settings.h"

#include <QUrl>

#include <algorithm>

namespace firebase {

SecretScrubber::SecretScrubber()
{
    for (std::string_view secret : settings::kSecretValues)
        add(QString::fromUtf8(secret.data(), qsizetype(secret.size())));
}

SecretScrubber& SecretScrubber::shared()
{
    static SecretScrubber scrubber;
    return scrubber;
}

void SecretScrubber::add(const QString& secret)
{
    if (secret.isEmpty())
        return;
    insert(secret);
    insert(QString::fromLatin1(QUrl::toPercentEncoding(secret)));
}

void SecretScrubber::insert(const QString& form)
{
    if (m_forms.contains(form))
        return;
    const auto position = std::upper_bound(m_forms.begin(), m_forms.end(), form,
                                           [](const QString& a, const QString& b) { return a.size() > b.size(); });
    m_forms.insert(position, form);
}

QString SecretScrubber::scrub(QString text) const
{
    for (const QString& form : m_forms)
        text.replace(form, kReplacement);
    return text;
}

} // namespace firebase
