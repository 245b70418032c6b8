/*
 * Parses the reply text, then lets the inherited fromJson build the record.
 */
#include "app/models/courses/course_by_id_response_model.h"

CourseByIdResponseModel CourseByIdResponseModel::fromRawJson(const QString& text)
{
    return fromJson(tk::parseJson(text));
}
