#include "platform/firebase/database/query_evaluator.h"

#include "platform/firebase/database/append_member.h"

#include <algorithm>

namespace firebase {
namespace {

enum class Rank { Null, False, True, Number, String, Object };

// What a child sorts by: a leaf value, an object, or nothing (null).
struct SortValue {
    const tk::Json* leaf = nullptr;
    bool object = false;
};

struct Entry {
    const ChildKey* key;
    const TreeNode* node;
    SortValue value;
};

template<typename T>
int threeWay(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

Rank rankOf(const SortValue& value)
{
    if (value.object)
        return Rank::Object;
    if (!value.leaf || value.leaf->is_null())
        return Rank::Null;
    const tk::Json& leaf = *value.leaf;
    if (leaf.is_boolean())
        return leaf.get<bool>() ? Rank::True : Rank::False;
    if (leaf.is_number())
        return Rank::Number;
    if (leaf.is_string())
        return Rank::String;
    return Rank::Object;
}

__int128 wideInteger(const tk::Json& number)
{
    return number.is_number_unsigned() ? __int128(number.get<std::uint64_t>()) : __int128(number.get<std::int64_t>());
}

int compareNumbers(const tk::Json& a, const tk::Json& b)
{
    if (a.is_number_float() || b.is_number_float())
        return threeWay(a.get<double>(), b.get<double>());
    return threeWay(wideInteger(a), wideInteger(b));
}

int compareValues(const SortValue& a, const SortValue& b)
{
    const Rank rank = rankOf(a);
    if (const int byRank = threeWay(rank, rankOf(b)))
        return byRank;
    if (rank == Rank::Number)
        return compareNumbers(*a.leaf, *b.leaf);
    if (rank == Rank::String)
        return a.leaf->get_ref<const std::string&>().compare(b.leaf->get_ref<const std::string&>());
    return 0;
}

SortValue sortValueOf(const TreeNode* node)
{
    if (!node || node->isEmpty())
        return {};
    if (!node->isLeaf())
        return {nullptr, true};
    return {&node->leaf(), false};
}

// A cursor with its keys in stored form, made once per query rather than once
// per child.
struct Cursor {
    SortValue value;
    std::optional<ChildKey> key;
};

class Order {
public:
    explicit Order(const QueryParams& params)
        : m_orderBy(params.orderBy), m_childPath(childKeys(params.orderChild)), m_start(cursorOf(params.start)),
          m_end(cursorOf(params.end))
    {
    }

    [[nodiscard]] Entry entryOf(const ChildKey& key, const TreeNode& node) const
    {
        switch (m_orderBy) {
        case OrderBy::Key:
            break;
        case OrderBy::Value:
            return {&key, &node, sortValueOf(&node)};
        case OrderBy::Child:
            return {&key, &node, sortValueOf(node.find(m_childPath))};
        }
        return {&key, &node, {}};
    }

    [[nodiscard]] int compare(const Entry& a, const Entry& b) const
    {
        if (m_orderBy != OrderBy::Key) {
            if (const int byValue = compareValues(a.value, b.value))
                return byValue;
        }
        return ChildKey::compare(*a.key, *b.key);
    }

    [[nodiscard]] bool isWithinBounds(const Entry& entry) const
    {
        return (!m_start || compareWithCursor(entry, *m_start, +1) >= 0) &&
               (!m_end || compareWithCursor(entry, *m_end, -1) <= 0);
    }

private:
    [[nodiscard]] std::optional<Cursor> cursorOf(const std::optional<QueryBound>& bound) const
    {
        if (!bound)
            return std::nullopt;
        // By key, the cursor's value is a key (checked when the query was made).
        if (m_orderBy == OrderBy::Key)
            return Cursor{{}, ChildKey(bound->value.get<std::string>())};
        Cursor cursor{{&bound->value, false}, std::nullopt};
        if (bound->key)
            cursor.key.emplace(*bound->key);
        return cursor;
    }

    // A cursor without a key stands for the lowest key when it starts a range
    // and for the highest when it ends one: `missingKey` says which.
    [[nodiscard]] int compareWithCursor(const Entry& entry, const Cursor& cursor, int missingKey) const
    {
        if (m_orderBy != OrderBy::Key) {
            if (const int byValue = compareValues(entry.value, cursor.value))
                return byValue;
        }
        if (!cursor.key)
            return missingKey;
        return ChildKey::compare(*entry.key, *cursor.key);
    }

    OrderBy m_orderBy;
    std::vector<ChildKey> m_childPath;
    std::optional<Cursor> m_start;
    std::optional<Cursor> m_end;
};

void keepLimit(std::vector<Entry>& entries, const QueryLimit& limit, const Order& order, bool sorted)
{
    const auto less = [&order](const Entry& a, const Entry& b) { return order.compare(a, b) < 0; };
    const auto count = std::ptrdiff_t(std::min<std::size_t>(std::size_t(limit.count), entries.size()));
    if (limit.from == LimitFrom::First) {
        if (!sorted)
            std::partial_sort(entries.begin(), entries.begin() + count, entries.end(), less);
        entries.erase(entries.begin() + count, entries.end());
        return;
    }
    const auto first = entries.end() - count;
    if (!sorted) {
        std::nth_element(entries.begin(), first, entries.end(), less);
        std::sort(first, entries.end(), less);
    }
    entries.erase(entries.begin(), first);
}

} // namespace

tk::Json evaluateQuery(const TreeNode& node, const QueryParams& params)
{
    const bool filtered = params.start || params.end || params.limit;
    if (node.isLeaf())
        return filtered ? tk::Json() : node.leaf();
    const Order order(params);
    std::vector<Entry> entries;
    entries.reserve(node.children().size());
    for (const auto& [key, child] : node.children()) {
        Entry entry = order.entryOf(key, child);
        if (order.isWithinBounds(entry))
            entries.push_back(entry);
    }
    // The children are stored in key order already.
    const bool sorted = params.orderBy == OrderBy::Key;
    if (params.limit)
        keepLimit(entries, *params.limit, order, sorted);
    else if (!sorted)
        std::sort(entries.begin(), entries.end(),
                  [&order](const Entry& a, const Entry& b) { return order.compare(a, b) < 0; });
    if (entries.empty())
        return nullptr;
    tk::Json result = tk::Json::object();
    for (const Entry& entry : entries)
        appendMember(result, entry.key->name(), entry.node->toJson());
    return result;
}

} // namespace firebase
