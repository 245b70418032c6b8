#pragma once

#include "app/ui/lazy_list.h"

#include <ranges>

// The kit's plain list: one row per item of `items`, made by `itemBuilder`
// as the rows come into view, springing back when pulled past its ends. Only
// the number of items matters; the builder reaches the items itself.
//
//     new CustomListBuilder(tests, [tests](int i) { return new TestCard(tests[i]); });
class CustomListBuilder final : public LazyList {
    Q_OBJECT

public:
    struct Options {
        bool shrinkWrap = false;
        Axis scrollDirection = Axis::Vertical;
    };

    template<std::ranges::sized_range Items>
    CustomListBuilder(const Items& items, ItemBuilder itemBuilder, Options options = {}, QWidget* parent = nullptr)
        : LazyList(qsizetype(std::ranges::size(items)), std::move(itemBuilder), options.scrollDirection,
                   options.shrinkWrap, parent)
    {
        enableBouncing();
    }
    Q_DISABLE_COPY_MOVE(CustomListBuilder)
};
