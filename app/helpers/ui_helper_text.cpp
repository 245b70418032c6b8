#include "app/helpers/ui_helper_text.h"

#include "app/helpers/ui_helper_noe.h"

#include <QStringList>
#include <QStringView>

namespace UIHelper {
namespace {

constexpr int kAlphabetSize = 26;

// The UTF-16 units of the character at `at`: two for a well-formed surrogate
// pair, one otherwise (a lone surrogate is a character of its own).
qsizetype characterLength(QStringView text, qsizetype at)
{
    const bool pair = at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate();
    return pair ? 2 : 1;
}

bool isAsciiLetterOrDigit(QChar unit)
{
    const char16_t code = unit.unicode();
    return (code >= u'a' && code <= u'z') || (code >= u'A' && code <= u'Z') || (code >= u'0' && code <= u'9');
}

// `piece` with its first character upper-cased and the rest lower-cased.
QString capitalized(QStringView piece)
{
    if (piece.isEmpty()) {
        return {};
    }
    const qsizetype first = characterLength(piece, 0);
    return piece.first(first).toString().toUpper() % piece.sliced(first).toString().toLower();
}

} // namespace

QString getAlphabetFromNumber(qint64 number)
{
    QString letters;
    while (number >= 1) {
        --number;
        letters.prepend(QChar(u'A' + static_cast<char16_t>(number % kAlphabetSize)));
        number /= kAlphabetSize;
    }
    return letters;
}

QString getNameFirsrLater(const QString& name)
{
    if (isStringNOE(name)) {
        return {};
    }
    return name.first(characterLength(name, 0)).toUpper();
}

QString capitalizeEachWord(const QString& text)
{
    if (text.isEmpty()) {
        return text;
    }
    QStringList pieces;
    for (const QStringView piece : QStringView(text).split(u' ')) {
        pieces.append(capitalized(piece));
    }
    return pieces.join(u' ');
}

QString replaceSpecialCharacters(const QString& text)
{
    QString replaced;
    replaced.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        if (isAsciiLetterOrDigit(text[at])) {
            replaced.append(text[at]);
            ++at;
        } else {
            replaced.append(u' ');
            at += characterLength(text, at);
        }
    }
    return replaced;
}

} // namespace UIHelper
