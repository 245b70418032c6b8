#pragma once

#include "bench/platform_fixture.h"
#include "toolkit/json/json.h"

#include <string>

// The get/test_titleV2 reply of the demo platform's first series with its
// timed tests repeated under new ids and titles ("Mock Test 1", …) up to
// `count`; needs build_tree.
inline tk::Json repeatedTestListReply(int count)
{
    tk::Json reply = platformFixture(QStringLiteral("api/get/test_titleV2/testseriesid=301.json"));

    const tk::Json fixtureTests = reply.at("test_titles");
    tk::Json tests = tk::Json::array();
    for (int i = 0; i < count; ++i) {
        tk::Json test = fixtureTests.at(std::size_t(i) % fixtureTests.size());
        test["id"] = std::to_string(100000 + i);
        test["title"] = "Mock Test " + std::to_string(i + 1);
        tests.push_back(std::move(test));
    }
    reply["test_titles"] = std::move(tests);
    return reply;
}
