#pragma once

#include "app/api/doubt_client.h"
#include "app/api/network_helper.h"
#include "tests/app/api/api_fixture.h"
#include "tests/app/api/endpoints/endpoint_table.h"

// ApiTest with the doubt service's client taking this test's API root.
class CommerceTest : public ApiTest {
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        DoubtClient::resetForTesting();
    }
};

inline const NetworkHelper kApi;
