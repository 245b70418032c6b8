#include "app/models/home/app_category_data.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

#include <QHashFunctions>

AppCategoryData AppCategoryData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.id = read.text("id"),
            .name = read.text("name"),
            .image = read.text("image"),
            .description = read.text("description"),
            .banner = read.text("banner"),
            .video = read.text("video"),
            .sortingparam = read.text("sortingparam"),
            .status = read.text("status"),
            .deleted = read.text("deleted")};
}

tk::Json AppCategoryData::toJson() const
{
    return {{"id", id},
            {"name", name},
            {"image", image},
            {"description", description},
            {"banner", banner},
            {"video", video},
            {"sortingparam", sortingparam},
            {"status", status},
            {"deleted", deleted}};
}

std::size_t qHash(const AppCategoryData& category, std::size_t seed) noexcept
{
    return qHashMulti(seed, category.id, category.name, category.image, category.description, category.banner,
                      category.video, category.sortingparam, category.status, category.deleted);
}
