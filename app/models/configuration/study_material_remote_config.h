#pragma once

#include "app/models/configuration/configured_tab.h"
#include "app/models/configuration/remote_value.h"
#include "toolkit/json/json_fwd.h"

#include <QList>
#include <QString>

// The keys of the "study_material" section, in the record's order.
#define LINDMAR_STUDY_MATERIAL_REMOTE_CONFIG_FIELDS(X)                                                                 \
    X(RemoteText, EBOOKS_IN_STUDY_MATERIAL_NAME)                                                                       \
    X(RemoteText, EBOOKS_IN_STUDY_MATERIAL)                                                                            \
    X(RemoteText, NOTES_IN_STUDY_MATERIAL_NAME)                                                                        \
    X(RemoteText, NOTES_IN_STUDY_MATERIAL)                                                                             \
    X(RemoteText, STORE_IN_STUDY_MATERIAL_NAME)                                                                        \
    X(RemoteText, STORE_IN_STUDY_MATERIAL)                                                                             \
    X(RemoteText, STUDY_MATERIAL_SYLLABUS_NAME)                                                                        \
    X(RemoteText, STUDY_MATERIAL_SYLLABUS)                                                                             \
    X(RemoteText, WEB_STORE_IN_STUDY_MATERIAL_NAME)                                                                    \
    X(RemoteText, WEB_STORE_IN_STUDY_MATERIAL)                                                                         \
    X(RemoteText, EXTRA_FIELDS_IN_BOOK_ORDER)                                                                          \
    X(RemoteText, GRID_LAYOUT_IN_STORE)                                                                                \
    X(RemoteText, PDF_IN_STUDY_MATERIAL)                                                                               \
    X(RemoteText, WEB_STORE_IN_STUDY_MATERIAL_POSITION)                                                                \
    X(RemoteText, STORE_IN_STUDY_MATERIAL_POSITION)                                                                    \
    X(RemoteText, NOTES_IN_STUDY_MATERIAL_POSITION)                                                                    \
    X(RemoteText, EBOOKS_IN_STUDY_MATERIAL_POSITION)                                                                   \
    X(RemoteText, STUDY_MATERIAL_SYLLABUS_POSITION)                                                                    \
    X(RemoteText, GRID_LAYOUT_IN_EXTERNAL_BOOKS)

// The "study_material" section of the remote configuration: the tabs of the
// study-material screen and how books are laid out, one member per key, named
// after it. EXTRA_FIELDS_IN_BOOK_ORDER and GRID_LAYOUT_IN_STORE are carried
// only.
struct StudyMaterialRemoteConfig final {
    enum class Tab { eBooks, notes, store, syllabus, externalBooks, pdf };

    LINDMAR_STUDY_MATERIAL_REMOTE_CONFIG_FIELDS(LINDMAR_DECLARE_SECTION_FIELD)

    // The tabs switched on ("1"), by position, ascending. A position that is
    // absent, not a whole number, or -1 (the server's "none") puts the tab
    // after all positioned ones; such tabs and equal positions keep the order
    // of Tab. Titles default to "EBooks", "Notes", "Store", "Syllabus" and
    // "External Books"; the PDF tab is always "Pdf" and has no position.
    [[nodiscard]] QList<ConfiguredTab<Tab>> shownTabs() const;

    // Throws tk::FormatError naming the key for a value that is not a text
    // or null.
    [[nodiscard]] static StudyMaterialRemoteConfig fromJson(const tk::Json& json);
    // Every key, null for none.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const StudyMaterialRemoteConfig&, const StudyMaterialRemoteConfig&) = default;
};
