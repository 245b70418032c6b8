#pragma once

#include "bench/test_paper/attempt_bench.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include <cstdio>
#include <optional>

namespace bench {

// The baseline of the store's write benchmarks: the median time, in
// microseconds, of `rounds` writes of `value` under `key`, each in one bare
// SQLite transaction (INSERT OR REPLACE into a key-value table, SQLite's
// default synchronous FULL), into a new database at `path`. None when the
// database cannot be made.
inline std::optional<double> bareWriteMicroseconds(const QString& path, const QString& key, const QString& value,
                                                   int rounds)
{
    std::optional<double> median;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bare"));
        database.setDatabaseName(path);
        QSqlQuery query(database);
        if (!database.open() || !query.exec(QStringLiteral("CREATE TABLE entries (key TEXT PRIMARY KEY, value)"))) {
            std::fprintf(stderr, "no bare database: %s\n", qPrintable(database.lastError().text()));
        } else {
            median = medianMicroseconds(rounds, [&](int) {
                database.transaction();
                query.prepare(QStringLiteral("INSERT OR REPLACE INTO entries (key, value) VALUES (?, ?)"));
                query.addBindValue(key);
                query.addBindValue(value);
                query.exec();
                database.commit();
            });
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bare"));
    return median;
}

} // namespace bench
