# Precompiled headers: most of a source file's compile time is spent reading
# the Qt and standard headers it includes (a 70-line window file expands to
# 150,000 lines), so each large target reads them once, from a precompiled
# header, instead of once a file. Only outside headers go in: the project's own
# headers change often, and a change would rebuild every file.
# TAMBLOR_PCH=OFF builds without them (each file still includes what it uses).
option(TAMBLOR_PCH "Precompile the Qt and standard headers of the large targets" ON)

set(TAMBLOR_PCH_CORE
  <algorithm> <array> <cmath> <cstdint> <functional> <memory> <optional> <vector>
  <QByteArray> <QCoreApplication> <QDir> <QFile> <QFileInfo> <QFont> <QHash> <QImage>
  <QJsonArray> <QJsonDocument> <QJsonObject> <QList> <QPainter> <QPainterPath> <QString> <QStringList>)
set(TAMBLOR_PCH_WIDGETS ${TAMBLOR_PCH_CORE}
  <QAction> <QCheckBox> <QComboBox> <QDialog> <QDialogButtonBox> <QGroupBox> <QHBoxLayout> <QLabel>
  <QLineEdit> <QMenu> <QMouseEvent> <QPushButton> <QSpinBox> <QTimer> <QToolButton> <QVBoxLayout> <QWidget>)

# tamblor_precompile(TARGET SET [EXTRA HEADER...]): TARGET reads the headers of
# SET (CORE or WIDGETS) and the extra ones from one precompiled header.
function(tamblor_precompile target set)
  if(TAMBLOR_PCH)
    target_precompile_headers(${target} PRIVATE ${TAMBLOR_PCH_${set}} ${ARGN})
  endif()
endfunction()

# tamblor_precompile_like(TARGET FROM): TARGET, built with the same flags as
# FROM, uses FROM's precompiled header rather than making its own.
function(tamblor_precompile_like target from)
  if(TAMBLOR_PCH)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()

# ccache keeps precompiled headers and the files compiled with them only when
# told that their time stamps and the macros defined before them do not matter.
if(CCACHE_PROGRAM AND TAMBLOR_PCH)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CCACHE_PROGRAM})
endif()
