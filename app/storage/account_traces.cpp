#include "app/storage/account_traces.h"

#include "toolkit/async/uncaught_error.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct AccountTraceClearer {
    QString name;
    std::function<void()> clear;
};

std::vector<AccountTraceClearer>& accountTraceClearers()
{
    static std::vector<AccountTraceClearer> clearers;
    return clearers;
}

} // namespace

void AccountTraces::add(const QString& name, std::function<void()> clear)
{
    std::vector<AccountTraceClearer>& clearers = accountTraceClearers();
    const auto known = std::find_if(clearers.begin(), clearers.end(),
                                    [&name](const AccountTraceClearer& clearer) { return clearer.name == name; });
    if (known != clearers.end())
        known->clear = std::move(clear);
    else
        clearers.push_back({name, std::move(clear)});
}

void AccountTraces::clearAll()
{
    // A copy: a clearer may register another.
    const std::vector<AccountTraceClearer> clearers = accountTraceClearers();
    for (const AccountTraceClearer& clearer : clearers)
        tk::guarded(clearer.clear);
}

void AccountTraces::removeForTesting(const QString& name)
{
    std::erase_if(accountTraceClearers(), [&name](const AccountTraceClearer& clearer) { return clearer.name == name; });
}
