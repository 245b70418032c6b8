#pragma once

#include "tools/local-platform/fixtures.h"
#include "tools/loopback-http/fake_reply.h"
#include "tools/loopback-http/recorded_request.h"

#include <optional>

namespace platform_demo {

// get/folder_contentsv3 as the server answers it: a folder's fixture file
// (chosen without "start" and "search") paged by 20 from "start" ("-1" or
// none: everything), filtered by "search" in the titles; the course's root
// list ("parent_id" "-1") is answered whole. Texts written {{CIPHER:plain}}
// in the file are sent enciphered with the app's field cipher.
class FolderContents {
public:
    explicit FolderContents(const FixtureStore& fixtures) : m_fixtures(fixtures) {}

    [[nodiscard]] std::optional<ts::FakeReply> answer(const ts::RecordedRequest& request) const;

    static constexpr int kPageSize = 20;

private:
    const FixtureStore& m_fixtures;
};

} // namespace platform_demo
