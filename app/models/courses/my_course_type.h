#pragma once

// Which of the student's courses the purchased-courses request asks for. Its
// one value goes out as the query field "type" = "all".
enum class MyCourseType { all };
