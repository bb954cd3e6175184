# Builds the Debian package into OUT_DIR and checks its name, control fields and where its files go.
#   cmake -DCPACK=... -DDPKG_DEB=... -DCPACK_CONFIG=... -DCONFIG=... -DOUT_DIR=... -DVERSION=...
#         -P deb_package.cmake
file(REMOVE_RECURSE "${OUT_DIR}")
set(config_args)
if(CONFIG)
  set(config_args -C "${CONFIG}")
endif()
execute_process(
  COMMAND "${CPACK}" -G DEB --config "${CPACK_CONFIG}" ${config_args} -B "${OUT_DIR}"
  RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed: ${result}\n${log}")
endif()

file(GLOB debs "${OUT_DIR}/*.deb")
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package in ${OUT_DIR}, found: ${debs}")
endif()

function(control_field field out)
  execute_process(COMMAND "${DPKG_DEB}" --field "${debs}" ${field}
                  OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${out} "${value}" PARENT_SCOPE)
endfunction()
control_field(Package package)
control_field(Version version)
control_field(Architecture arch)
control_field(Depends depends)
execute_process(COMMAND "${DPKG_DEB}" --contents "${debs}"
                OUTPUT_VARIABLE contents COMMAND_ERROR_IS_FATAL ANY)

set(problems)
get_filename_component(name "${debs}" NAME)
if(NOT name STREQUAL "fideron2_${VERSION}_${arch}.deb")
  list(APPEND problems "file name ${name}")
endif()
if(NOT package STREQUAL "fideron2")
  list(APPEND problems "Package: ${package}")
endif()
if(NOT version STREQUAL VERSION)
  list(APPEND problems "Version: ${version}, expected ${VERSION}")
endif()
# The fonts are named by the window, the Qt libraries come from the program file.
foreach(needed IN ITEMS fonts-dejavu-core fonts-dejavu-extra libqt6widgets6 libqt6gui6)
  if(NOT depends MATCHES "(^|, )${needed}( |,|$)")
    list(APPEND problems "Depends lacks ${needed}: ${depends}")
  endif()
endforeach()
# Under /usr, where the desktop looks; not under /usr/local.
foreach(path IN ITEMS ./usr/bin/fideron2 ./usr/share/applications/fideron2.desktop
                      ./usr/share/metainfo/fideron2.metainfo.xml
                      ./usr/share/icons/hicolor/256x256/apps/fideron2.png)
  string(FIND "${contents}" " ${path}\n" at)
  if(at EQUAL -1)
    list(APPEND problems "the package has no ${path}")
  endif()
endforeach()

if(problems)
  list(JOIN problems "\n" text)
  message(FATAL_ERROR "${name}:\n${text}\nThe package is kept in ${OUT_DIR}.")
endif()
file(REMOVE_RECURSE "${OUT_DIR}")
