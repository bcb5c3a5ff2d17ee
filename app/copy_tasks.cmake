# Copies the built-in task files next to the program. The catalogue is
# created empty only when missing, so imports made in the build tree survive.
file(GLOB tasks "${SRC}/*.txt")
file(MAKE_DIRECTORY "${DST}")
foreach(t ${tasks})
  file(COPY "${t}" DESTINATION "${DST}")
endforeach()
if(NOT EXISTS "${DST}/Ukoly.cfg")
  file(WRITE "${DST}/Ukoly.cfg" "")
endif()
