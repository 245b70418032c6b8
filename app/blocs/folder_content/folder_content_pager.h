#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/folder_content/folder_content_shown.h"
#include "app/models/courses/course_text.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/bloc/emitter.h"
#include "toolkit/json/json.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <utility>

// The paging, search and refresh steps both content controllers share: the
// accumulated list of a folder, its completion ids and whether more pages may
// follow, kept across the events of one folder. `Loading`, `Loaded`, `NoData`
// and `Error` are the controller's own states.
template<typename State, typename Loading, typename Loaded, typename NoData, typename Error>
class FolderContentPager final {
public:
    using Emit = tk::Emitter<State>;
    // The completion ids of a course, fetched when a folder's first page
    // arrives and when the list is shown again after a search.
    using CompletionFetch = std::function<QCoro::Task<QStringList>(QString courseId)>;

    static constexpr int kPageSize = 20;

    FolderContentPager(NetworkHelper api, CompletionFetch fetchCompletion)
        : m_api(std::move(api)), m_fetchCompletion(std::move(fetchCompletion))
    {}

    [[nodiscard]] const ContentItems& items() const { return m_items; }

    // The accumulated list as shown outside a search.
    [[nodiscard]] Loaded shown() const
    {
        return Loaded{{.items = m_items,
                       .completedIds = m_completedIds,
                       .count = int(m_items.size()),
                       .hasMore = m_hasMore,
                       .isSearchResult = false}};
    }

    void setCompletedIds(QStringList ids) { m_completedIds = std::move(ids); }

    // "start" is the page's offset: "0" or "-1" (also when missing or not a
    // number) starts the folder afresh. A page that arrives after a later
    // fresh start (another folder, in a shared controller) is dropped.
    QCoro::Task<> load(ContentQueryFields queries, Emit emit)
    {
        const int start = startOf(queries);
        const bool first = start == 0 || start == -1;
        if (first) {
            emit(Loading{});
            m_items.clear();
            m_completedIds.clear();
            m_hasMore = true;
            ++m_generation;
        }
        if (!m_hasMore)
            co_return;
        const int generation = m_generation;
        try {
            tk::Json query = queryJson(queries);
            QList<CourseRecordData> page = co_await m_api.getFolderLevelCoursesContent(std::move(query));
            if (emit.isDone() || generation != m_generation)
                co_return;
            if (page.isEmpty()) {
                if (first) {
                    emit(NoData{});
                    co_return;
                }
                m_hasMore = false;
                emit(shown());
                co_return;
            }
            const bool lastPage = page.size() < kPageSize;
            m_items += shared(std::move(page));
            if (lastPage)
                m_hasMore = false;
            if (first) {
                QString courseId = courseText(m_items.first()->courseId);
                QStringList completed = co_await m_fetchCompletion(std::move(courseId));
                if (emit.isDone() || generation != m_generation)
                    co_return;
                m_completedIds = std::move(completed);
            }
            emit(shown());
        } catch (...) {
            if (!emit.isDone())
                emit(Error{QString::fromStdString(tk::describeError(std::current_exception()))});
        }
    }

    // The answer is shown in place of the list, which stays as it was.
    QCoro::Task<> search(ContentQueryFields queries, Emit emit)
    {
        emit(Loading{});
        try {
            tk::Json query = queryJson(queries);
            QList<CourseRecordData> found = co_await m_api.getFolderLevelCoursesContent(std::move(query));
            if (emit.isDone())
                co_return;
            if (found.isEmpty()) {
                emit(NoData{});
                co_return;
            }
            const int count = int(found.size());
            emit(Loaded{{.items = shared(std::move(found)),
                         .completedIds = m_completedIds,
                         .count = count,
                         .hasMore = m_hasMore,
                         .isSearchResult = true}});
        } catch (...) {
            if (!emit.isDone())
                emit(Error{QString::fromStdString(tk::describeError(std::current_exception()))});
        }
    }

    // The accumulated list again, with its completion ids fetched anew the
    // way its first page fetched them.
    QCoro::Task<> refresh(Emit emit)
    {
        emit(Loading{});
        if (m_items.isEmpty()) {
            emit(NoData{});
            co_return;
        }
        const int generation = m_generation;
        try {
            QString courseId = courseText(m_items.first()->courseId);
            QStringList completed = co_await m_fetchCompletion(std::move(courseId));
            if (emit.isDone() || generation != m_generation)
                co_return;
            m_completedIds = std::move(completed);
            emit(shown());
        } catch (...) {
            if (!emit.isDone())
                emit(Error{QString::fromStdString(tk::describeError(std::current_exception()))});
        }
    }

private:
    static int startOf(const ContentQueryFields& queries)
    {
        bool ok = false;
        const int start = queries.value(QStringLiteral("start"), QStringLiteral("0")).toInt(&ok);
        return ok ? start : 0;
    }

    static ContentItems shared(QList<CourseRecordData> records)
    {
        ContentItems items;
        items.reserve(records.size());
        for (CourseRecordData& record : records)
            items.append(std::make_shared<const CourseRecordData>(std::move(record)));
        return items;
    }

    static tk::Json queryJson(const ContentQueryFields& queries)
    {
        tk::Json json = tk::Json::object();
        for (auto field = queries.cbegin(); field != queries.cend(); ++field)
            json[field.key().toStdString()] = field.value();
        return json;
    }

    NetworkHelper m_api;
    CompletionFetch m_fetchCompletion;
    ContentItems m_items;
    QStringList m_completedIds;
    bool m_hasMore = true;
    // Raised by every fresh start, so a late page of the previous folder is
    // not added to the new one.
    int m_generation = 0;
};
