/*
 * Reads loosely typed course values as text; courseFlag builds on courseText, so null means off.
 */
#include "app/models/courses/course_text.h"

#include "toolkit/json/json.h"
#include "toolkit/text/dart_text.h"

QString courseText(const tk::Json& value)
{
    return value.is_null() ? QString() : tk::dartText(value);
}

bool courseFlag(const tk::Json& value)
{
    return courseText(value) == u"1";
}
