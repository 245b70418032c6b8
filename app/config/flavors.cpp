#include "app/config/flavors.h"

QString toString(Flavors flavor)
{
    const QString name = flavor == Flavors::lindmar ? QStringLiteral("lindmar") : QString::number(position(flavor));
    return QStringLiteral("Flavors.") + name;
}
