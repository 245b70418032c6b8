/*
 * Replaces known secrets in text with a fixed marker. Secrets come from three places: permanent
 * ones, the current one of each slot, and recently replaced ones. rebuild() merges them into one
 * flat list of forms, and scrub() reads only that list, so a change to the secrets takes effect
 * once rebuild() has run.
 */
#include "platform/firebase/common/secret_scrubber.h"

#include "config/build_settings.h"

#include "toolkit/time/clock.h"

#include <QUrl>

#include <algorithm>

namespace firebase {

SecretScrubber::SecretScrubber()
{
    for (std::string_view secret : settings::kSecretValues)
        m_permanent.append(QString::fromUtf8(secret.data(), qsizetype(secret.size())));
    rebuild();
}

SecretScrubber& SecretScrubber::shared()
{
    static SecretScrubber scrubber;
    return scrubber;
}

void SecretScrubber::add(const QString& secret)
{
    if (secret.isEmpty() || m_permanent.contains(secret))
        return;
    m_permanent.append(secret);
    rebuild();
}

void SecretScrubber::replace(const QString& slot, const QString& secret)
{
    const QString previous = m_current.value(slot);
    if (previous == secret)
        return;
    const QDateTime now = tk::now();
    if (!previous.isEmpty())
        m_replaced.push_back({previous, now.addMSecs(std::chrono::milliseconds(kReplacedLifetime).count())});
    if (secret.isEmpty())
        m_current.remove(slot);
    else
        m_current.insert(slot, secret);
    // Expiry is checked only here, so a replaced secret stays scrubbed past its lifetime until a
    // slot next changes.
    std::erase_if(m_replaced, [&now](const Replaced& replaced) { return replaced.forgetAt <= now; });
    if (qsizetype(m_replaced.size()) > kMaxReplaced)
        m_replaced.erase(m_replaced.begin(), m_replaced.end() - kMaxReplaced);
    rebuild();
}

QString SecretScrubber::scrub(QString text) const
{
    for (const QString& form : m_forms)
        text.replace(form, kReplacement);
    return text;
}

void SecretScrubber::rebuild()
{
    QStringList secrets = m_permanent;
    secrets.append(m_current.values());
    for (const Replaced& replaced : m_replaced)
        secrets.append(replaced.secret);
    m_forms.clear();
    for (const QString& secret : secrets) {
        // An empty form would make QString::replace insert the marker around every character.
        if (secret.isEmpty())
            continue;
        m_forms.append(secret);
        m_forms.append(QString::fromLatin1(QUrl::toPercentEncoding(secret)));
    }
    // A secret with nothing to encode yields the same form twice, while "a/b" also yields "a%2Fb".
    m_forms.removeDuplicates();
    std::stable_sort(m_forms.begin(), m_forms.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
}

} // namespace firebase
