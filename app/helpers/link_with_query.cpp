#include "app/helpers/link_with_query.h"

#include <QUrl>

QString linkWithQuery(const QString& base, std::initializer_list<std::pair<QString, QString>> fields)
{
    QString link = base;
    QChar separator = u'?';
    for (const auto& [name, value] : fields) {
        link += separator + name + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value));
        separator = u'&';
    }
    return link;
}
