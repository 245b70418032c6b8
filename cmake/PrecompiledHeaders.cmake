# Precompiled headers for the heavy third-party headers. Two sets: targets that
# must stay free of widgets get the core set only.
set(LINDMAR_PCH_CORE
  <QtCore/QtCore>
  <QtNetwork/QNetworkAccessManager>
  <QtNetwork/QNetworkReply>
  <nlohmann/json.hpp>
  <qcoro/qcorotask.h>
  <memory> <optional> <string> <variant> <vector> <functional>)
set(LINDMAR_PCH_WIDGETS ${LINDMAR_PCH_CORE} <QtWidgets/QtWidgets>)

function(lindmar_use_pch target kind)
  if(kind STREQUAL "WIDGETS")
    target_precompile_headers(${target} PRIVATE ${LINDMAR_PCH_WIDGETS})
  else()
    target_precompile_headers(${target} PRIVATE ${LINDMAR_PCH_CORE})
  endif()
endfunction()
