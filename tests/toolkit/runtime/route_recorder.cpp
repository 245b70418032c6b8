/*
 * Turns a navigator's notifications into short lines of text, so that a test can compare a series
 * of route changes with a list of strings.
 */
#include "tests/toolkit/runtime/route_recorder.h"

#include "tests/support/widget_lookup.h"
#include "toolkit/navigation/route.h"

namespace ts {
namespace {

std::string nameOf(const tk::Route* route)
{
    // A missing route and a route without content read the same.
    if (!route || !route->content())
        return "nothing";
    // value(0) gives an empty text when the content shows none.
    return shownTexts(route->content()).value(0).toStdString();
}

} // namespace

void RouteRecorder::record(const char* what, const tk::Route* route, const char* relation, const tk::Route* other)
{
    m_events.push_back(std::string(what) + " " + nameOf(route) + " " + relation + " " + nameOf(other));
}

void RouteRecorder::didPush(tk::Route& route, tk::Route* previous)
{
    record("push", &route, "over", previous);
}

void RouteRecorder::didPop(tk::Route& route, tk::Route* previous)
{
    record("pop", &route, "to", previous);
}

void RouteRecorder::didReplace(tk::Route& route, tk::Route& replaced)
{
    // The order turns round here: when Page 2 takes the place of Page 1, the line reads "replace
    // Page 1 by Page 2".
    record("replace", &replaced, "by", &route);
}

void RouteRecorder::didRemove(tk::Route& route, tk::Route* previous)
{
    record("remove", &route, "above", previous);
}

} // namespace ts
