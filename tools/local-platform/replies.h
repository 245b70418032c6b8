#pragma once

#include "tools/loopback-http/fake_reply.h"

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace platform_demo {

// {"status": <status>, "message": <message>} with that HTTP status, the shape
// of the API's own error answers.
[[nodiscard]] ts::FakeReply jsonMessage(int status, const QString& message);

// An HTML page with that HTTP status: `head` follows the charset in its
// <head>, `body` is its whole <body> element.
[[nodiscard]] ts::FakeReply htmlPage(int status, const QByteArray& head, const QByteArray& body);

// Member `key` of a JSON body when it is a text; nullopt otherwise.
[[nodiscard]] std::optional<std::string> textMember(const nlohmann::ordered_json& body, const char* key);

// The whole file; nullopt when it cannot be read.
[[nodiscard]] std::optional<QByteArray> readFile(const QString& path);

// A random text of `bytes` random bytes, URL-safe base64.
[[nodiscard]] QString randomToken(int bytes);

} // namespace platform_demo
