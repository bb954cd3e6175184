# Installs the built project under DESTDIR with the prefix /usr, as the Debian package does, and
# runs CHECKER on what arrived. The folder stays behind when the check fails, to be looked at.
#   cmake -DBUILD_DIR=... -DCONFIG=... -DDESTDIR=... -DCHECKER=... -P installed_files.cmake
file(REMOVE_RECURSE "${DESTDIR}")
set(config_args)
if(CONFIG)
  set(config_args --config "${CONFIG}")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env "DESTDIR=${DESTDIR}"
          ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix /usr ${config_args}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env "FIDERON_INSTALLED_PREFIX=${DESTDIR}/usr" "${CHECKER}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed files are wrong; they are kept in ${DESTDIR}")
endif()
file(REMOVE_RECURSE "${DESTDIR}")
