#pragma once

#include "toolkit/widgets/screen.h"

#include <memory>

struct WorkShop;

// One workshop: picture, title, tags, dates and session length above its
// "Description" and, for a recurring workshop, "Sessions" tabs, with the
// price panel floating over the bottom ("Buy Now" while it can be bought,
// else "Join Session" for a single meeting). Every build asks the app-wide
// WorkShopSessionBloc for the workshop's sessions.
class WorkshopDetailsScreen final : public tk::Screen {
    Q_OBJECT

public:
    explicit WorkshopDetailsScreen(const WorkShop& workshop, QWidget* parent = nullptr);
    ~WorkshopDetailsScreen() override;
    Q_DISABLE_COPY_MOVE(WorkshopDetailsScreen)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    [[nodiscard]] QWidget* header() const;
    [[nodiscard]] QWidget* tabs(int bottomPadding) const;

    std::unique_ptr<WorkShop> m_workshop;
};
