# Precompiled headers: the few heavy headers that most sources really include,
# never Qt's module umbrella headers (a precompiled umbrella weighs hundreds of
# MB, and every compiler process maps it). Only targets with many sources use
# one: building a precompiled header costs as much as a few batches, so small
# targets compile faster without. Targets that must stay free of widgets get
# the core set only; the test targets share one that adds GoogleTest.
set(LINDMAR_PCH_CORE
  <QByteArray> <QList> <QObject> <QPointer> <QString> <QStringList>
  <nlohmann/json.hpp>
  <qcoro/qcorotask.h>
  <algorithm> <array> <functional> <memory> <optional> <stdexcept> <string> <utility> <vector>)
set(LINDMAR_PCH_WIDGETS ${LINDMAR_PCH_CORE} <QLabel> <QVBoxLayout> <QWidget>)
set(LINDMAR_PCH_TESTS ${LINDMAR_PCH_WIDGETS} <gtest/gtest.h>)

function(lindmar_use_pch target kind)
  target_precompile_headers(${target} PRIVATE ${LINDMAR_PCH_${kind}})
endfunction()
