/*
 * Tables of member pointers that let code walk the ten numbered options of a question item or a
 * solution by index, instead of naming each member.
 */
#pragma once

#include "app/models/tests/test_question_paper_response.h"
#include "app/models/tests/test_question_solution.h"

#include <array>
#include <optional>
#include <utility>

// The text and image members of options 1 to 10 of a question item and of a
// solution record, slot k − 1 for option k.
namespace paper_item_options {

using PaperItem = TestQuestionPaperResponse;
using Solution = TestQuestionSolution;

// The position is the contract: with k = 3, item.*kItemOptions[2].first is option3 and .second is
// optionImage3. Reordering the rows would attach texts and images to the wrong option.
inline constexpr std::array<std::pair<QString PaperItem::*, QString PaperItem::*>, 10> kItemOptions = {{
    {&PaperItem::option1, &PaperItem::optionImage1},
    {&PaperItem::option2, &PaperItem::optionImage2},
    {&PaperItem::option3, &PaperItem::optionImage3},
    {&PaperItem::option4, &PaperItem::optionImage4},
    {&PaperItem::option5, &PaperItem::optionImage5},
    {&PaperItem::option6, &PaperItem::optionImage6},
    {&PaperItem::option7, &PaperItem::optionImage7},
    {&PaperItem::option8, &PaperItem::optionImage8},
    {&PaperItem::option9, &PaperItem::optionImage9},
    {&PaperItem::option10, &PaperItem::optionImage10},
}};

// Keeps the order of kItemOptions, so one index reads the same option from both records. The
// members here are optional, so a value must be tested before it is used.
inline constexpr std::array<std::pair<std::optional<QString> Solution::*, std::optional<QString> Solution::*>, 10>
    kSolutionOptions = {{
        {&Solution::option1, &Solution::optionImage1},
        {&Solution::option2, &Solution::optionImage2},
        {&Solution::option3, &Solution::optionImage3},
        {&Solution::option4, &Solution::optionImage4},
        {&Solution::option5, &Solution::optionImage5},
        {&Solution::option6, &Solution::optionImage6},
        {&Solution::option7, &Solution::optionImage7},
        {&Solution::option8, &Solution::optionImage8},
        {&Solution::option9, &Solution::optionImage9},
        {&Solution::option10, &Solution::optionImage10},
    }};

} // namespace paper_item_options
