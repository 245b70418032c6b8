#pragma once

#include "app/models/tests/test_maker_section_response.h"
#include "toolkit/bloc/identity.h"

#include <QList>

#include <variant>

// One offered section. The section chooser's selection holds these very
// records, and a later page keeps the records of the earlier ones, so a
// choice stays chosen while the list grows.
using TestMakerSectionEntry = tk::Identity<TestMakerSectionData>;

struct TestMakerSectionsInitial {
    bool operator==(const TestMakerSectionsInitial&) const = default;
};
// A page is on its way; `sections` are those loaded before it.
struct TestMakerSectionsLoading {
    QList<TestMakerSectionEntry> sections;
    bool operator==(const TestMakerSectionsLoading&) const = default;
};
// Every section loaded so far, never empty, in the server's order.
struct TestMakerSectionsLoaded {
    QList<TestMakerSectionEntry> sections;
    // Set while a further page may hold more.
    bool hasMore = false;
    bool operator==(const TestMakerSectionsLoaded&) const = default;
};
struct TestMakerSectionsNoData {
    bool operator==(const TestMakerSectionsNoData&) const = default;
};
// The first page failed.
struct TestMakerSectionsError {
    bool operator==(const TestMakerSectionsError&) const = default;
};

using TestMakerSectionsState = std::variant<TestMakerSectionsInitial, TestMakerSectionsLoading, TestMakerSectionsLoaded,
                                            TestMakerSectionsNoData, TestMakerSectionsError>;
