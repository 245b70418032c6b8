#pragma once

// The kind of one list of search results.
enum class SearchType { course, testSeries, product, folderCourse, docs };
