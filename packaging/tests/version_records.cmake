# The Windows version record and the AppStream release list are written by hand; both must name
# the project's version, or a release goes out describing the one before it.
#   cmake -DVERSION=... -DRC_FILE=... -DMETAINFO=... -P version_records.cmake
string(REPLACE "." "," commas "${VERSION}")
file(READ "${RC_FILE}" rc)
set(problems)
foreach(expected IN ITEMS
    "FILEVERSION ${commas}"
    "PRODUCTVERSION ${commas}"
    "VALUE \"FileVersion\", \"${VERSION}\""
    "VALUE \"ProductVersion\", \"${VERSION}\"")
  string(FIND "${rc}" "${expected}" at)
  if(at EQUAL -1)
    list(APPEND problems "${RC_FILE} has no line with: ${expected}")
  endif()
endforeach()

# Releases are listed newest first.
file(READ "${METAINFO}" metainfo)
string(REGEX MATCH "<release version=\"([^\"]*)\"" newest "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  list(APPEND problems "${METAINFO}: the newest release is '${CMAKE_MATCH_1}', the project is ${VERSION}")
endif()

if(problems)
  list(JOIN problems "\n" text)
  message(FATAL_ERROR "${text}")
endif()
