#include "app/config/fonts.h"

QString familyName(Fonts font)
{
    switch (font) {
    case Fonts::poppins:
        return QStringLiteral("Poppins");
    }
    Q_UNREACHABLE();
    return {};
}
