/*
 * Converts a section record to and from JSON and prints it for logs. The text is built from
 * toJson, so the keys there also set its labels and order: "section_title" prints as sectionTitle.
 */
#include "app/models/tests/section_details.h"

#include "app/models/tests/record_debug_text.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

SectionDetails SectionDetails::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // Braced initialisers run in the order written, so with several bad keys the first one in this
    // list is the one reported.
    return {.sectionId = read.text("section_id"),
            .sectionImageLink = read.text("section_image_link"),
            .sectionTitle = read.text("section_title"),
            .maxQuestion = read.integer("max_question"),
            .cutoffScore = read.text("cutoff_score"),
            .isOptional = read.text("is_optional"),
            .partTitle = read.text("part_title")};
}

tk::Json SectionDetails::toJson() const
{
    return {{"section_id", sectionId},       {"section_image_link", sectionImageLink},
            {"section_title", sectionTitle}, {"max_question", maxQuestion},
            {"cutoff_score", cutoffScore},   {"is_optional", isOptional},
            {"part_title", partTitle}};
}

QString SectionDetails::toString() const
{
    return recordDebugText(u"SectionDetails", toJson());
}
