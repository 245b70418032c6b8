#pragma once

#include "app/blocs/omr_test/omr_result/omr_result_state.h"
#include "app/models/quizzes/test_omr_model.h"
#include "toolkit/widgets/screen.h"

#include <memory>

class OmrResultBloc;

// The result of an OMR attempt, computed on the device when the page opens:
// an overview and the correct, incorrect and unattempted questions on four
// tabs, or "No solutions found" without a stored answer key.
class OmrResultScreen final : public tk::Screen {
    Q_OBJECT

public:
    explicit OmrResultScreen(TestOmrModel record, QWidget* parent = nullptr);
    ~OmrResultScreen() override;
    Q_DISABLE_COPY_MOVE(OmrResultScreen)

    [[nodiscard]] OmrResultBloc& bloc() const { return *m_bloc; }

protected:
    [[nodiscard]] QWidget* build() override;

private:
    [[nodiscard]] QWidget* view(const OmrResultState& state);

    SharedTestOmrModel m_record;
    std::unique_ptr<OmrResultBloc> m_bloc;
};
