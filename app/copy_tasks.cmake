# Copies the built-in task files next to the program. User tasks and their
# catalogue live in the user's data folder, never here.
file(GLOB tasks "${SRC}/*.txt")
file(MAKE_DIRECTORY "${DST}")
foreach(t ${tasks})
  file(COPY "${t}" DESTINATION "${DST}")
endforeach()
