/*
 * Selects and orders the children of one tree node and returns them as JSON. Order turns the
 * query's parameters into cursors once; evaluateQuery() then makes an Entry for each child, drops
 * those outside the cursors and either sorts the rest or lets keepLimit() pick one end. Entries
 * and sort values only point into the tree and the parameters, so both have to stay unchanged
 * until the result is built.
 */
#include "platform/firebase/database/query_evaluator.h"

#include "platform/firebase/database/append_member.h"

#include <algorithm>

namespace firebase {
namespace {

// The declaration order is the sort order, since ranks are compared before values. Null, False,
// True and Object have no further value to compare, so their ties go to the key.
enum class Rank { Null, False, True, Number, String, Object };

// What a child sorts by, worked out once per child so that the many
// comparisons of a sort stay cheap.
struct SortValue {
    Rank rank = Rank::Null;
    // Numbers: compared as integers when both are, as doubles otherwise.
    bool isFloat = false;
    double floating = 0;
    // Wide enough for both signed and unsigned 64-bit values, so -1 sorts below
    // 18446744073709551615. Two integers are not compared as doubles because 9007199254740992 and
    // 9007199254740993 would come out equal.
    __int128 integer = 0;
    // Borrowed from the JSON value it was read from; set for strings only.
    const std::string* text = nullptr;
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

SortValue sortValueOf(const tk::Json& leaf)
{
    SortValue value;
    if (leaf.is_boolean()) {
        value.rank = leaf.get<bool>() ? Rank::True : Rank::False;
    } else if (leaf.is_number()) {
        value.rank = Rank::Number;
        value.isFloat = leaf.is_number_float();
        value.floating = leaf.get<double>();
        if (!value.isFloat)
            value.integer =
                leaf.is_number_unsigned() ? __int128(leaf.get<std::uint64_t>()) : __int128(leaf.get<std::int64_t>());
    } else if (leaf.is_string()) {
        value.rank = Rank::String;
        value.text = &leaf.get_ref<const std::string&>();
    } else if (!leaf.is_null()) {
        value.rank = Rank::Object;
    }
    return value;
}

// A missing node and an empty one both give the default Null rank, so children without the value
// to order by sort first.
SortValue sortValueOf(const TreeNode* node)
{
    if (!node || node->isEmpty())
        return {};
    if (!node->isLeaf())
        return {Rank::Object};
    return sortValueOf(node->leaf());
}

int compareValues(const SortValue& a, const SortValue& b)
{
    if (const int byRank = threeWay(a.rank, b.rank))
        return byRank;
    if (a.rank == Rank::Number) {
        if (a.isFloat || b.isFloat)
            return threeWay(a.floating, b.floating);
        return threeWay(a.integer, b.integer);
    }
    // std::string compares bytes, not by locale: "Z" comes before "a".
    if (a.rank == Rank::String)
        return a.text->compare(*b.text);
    return 0;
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
        : m_orderBy(params.orderBy),
          m_childPath(childKeys(params.orderChild)),
          m_start(cursorOf(params.start)),
          m_end(cursorOf(params.end))
    {}

    [[nodiscard]] Entry entryOf(const ChildKey& key, const TreeNode& node) const
    {
        switch (m_orderBy) {
        // Key order leaves the value at its default, as compare() goes straight to the keys.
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

    // Both ends are inclusive. With startAt(5), a child of value 5 ties with the cursor and gets
    // +1, so it stays, while 4 gives -1 and goes. equalTo(5) keeps the child of value 5 too, since
    // the end cursor answers the tie with -1.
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
        Cursor cursor{sortValueOf(bound->value), std::nullopt};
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

    // Has to stay declared before the cursors: members are initialised in declaration order, and
    // cursorOf() reads this one.
    OrderBy m_orderBy;
    std::vector<ChildKey> m_childPath;
    std::optional<Cursor> m_start;
    std::optional<Cursor> m_end;
};

void keepLimit(std::vector<Entry>& entries, const QueryLimit& limit, const Order& order, bool sorted)
{
    const auto less = [&order](const Entry& a, const Entry& b) { return order.compare(a, b) < 0; };
    // Capped so the iterators stay in range: a limit of 10 over 3 entries gives 3.
    const auto count = std::ptrdiff_t(std::min<std::size_t>(std::size_t(limit.count), entries.size()));
    if (limit.from == LimitFrom::First) {
        if (!sorted)
            std::partial_sort(entries.begin(), entries.begin() + count, entries.end(), less);
        entries.erase(entries.begin() + count, entries.end());
        return;
    }
    const auto first = entries.end() - count;
    if (!sorted) {
        // Moves the highest `count` entries to the tail without ordering them, so only that tail
        // needs sorting. With 5 entries and a limit of 2, `first` is index 3 and two entries are
        // sorted.
        std::nth_element(entries.begin(), first, entries.end(), less);
        std::sort(first, entries.end(), less);
    }
    entries.erase(entries.begin(), first);
}

} // namespace

tk::Json evaluateQuery(const TreeNode& node, const QueryParams& params)
{
    // An order alone does not count, so an ordered query on a leaf still gives the leaf.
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
