#pragma once

#include "tools/loopback-http/fake_reply.h"
#include "tools/loopback-http/recorded_request.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace platform_demo {

// The JSON files the platform answers from, under one folder:
//   api/<endpoint>.json         an API endpoint, e.g. api/get/configuration.json;
//   test-pass/<endpoint>.json   the same for the test-pass API, which answers
//                               from api/ what it has no file for;
//   api/<endpoint>/<name>=<value>.json, api/<endpoint>/<a>=<x>&<b>=<y>.json
//                               the same endpoint for a request whose query or
//                               form carries name=value (names in alphabetical
//                               order; two pairs win over one), so one
//                               endpoint can answer per course or folder;
//   documents/<name>.json       documents the API links to;
//   accounts/, database.json    the demo student and the database's contents;
//   doubts/board.json           the students' doubts and comments at start.
// "{{ORIGIN}}" in a file becomes this server's origin (http://127.0.0.1:PORT);
// then "{{ENCIPHERED:<text>}}" becomes <text> in the field cipher the app
// deciphers links with, as the real server sends them.
class FixtureStore {
public:
    FixtureStore(QString root, QString origin);

    // The answer for API `endpoint` from the files under `folder`; nullopt
    // when no file answers it.
    [[nodiscard]] std::optional<ts::FakeReply> api(const QString& endpoint, const ts::RecordedRequest& request,
                                                   const QString& folder = QStringLiteral("api")) const;
    // documents/<name>.json for GET /documents/<name>.
    [[nodiscard]] std::optional<ts::FakeReply> document(const QString& name) const;
    // The text of <relative>.json with the origin filled in.
    [[nodiscard]] std::optional<QByteArray> text(const QString& relative) const;
    // The names, as text() takes them, of <folder>.json and of the files
    // below <folder>/, in a fixed order.
    [[nodiscard]] QStringList namesUnder(const QString& folder) const;

    [[nodiscard]] const QString& root() const { return m_root; }

private:
    QString m_root;
    QByteArray m_origin;
};

} // namespace platform_demo
