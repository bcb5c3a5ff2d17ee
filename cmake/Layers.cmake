# The layers, checked when the build is configured. Each target's layer
# follows from the folder that defines it, so a new target cannot go
# unchecked; a folder without a layer stops the configuration.
#
#   0  platform/units
#   1  platform/* (amount, scripting, ui, automation)
#   2  Ocx (Rava), app/task
#   3  app/archiv (the results database)
#   4  app/trida (the class's server), app/forms
#   5  app/results, app/shell
#   6  app/balance_sheet, app/t_accounts, app/journal
#   7  app (Bilanko)
#
# A target may link what lies below its layer, never what lies above it, nor
# another folder of its own layer. The folders of the task core and the two
# databases, amounts and the file layer need no widget and link none.
# Tests, benchmarks and tools (tests/, bench/) may link anything.

# Every target reachable from target through its link libraries.
function(kontira_link_closure target out)
  set(seen "")
  set(todo ${target})
  while(todo)
    list(POP_FRONT todo t)
    if(NOT TARGET ${t} OR t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(aliased ${t} ALIASED_TARGET)
    if(aliased)
      list(APPEND todo ${aliased})
    endif()
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(libs ${t} ${property})
      if(libs)
        foreach(lib ${libs})
          # Generator expressions of Qt's own targets name no project target.
          if(NOT lib MATCHES "^\\$<")
            list(APPEND todo ${lib})
          endif()
        endforeach()
      endif()
    endforeach()
  endwhile()
  list(REMOVE_ITEM seen ${target})
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Every target defined in folder and the folders below it.
function(kontira_targets_below folder out)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subfolders})
    kontira_targets_below(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The project's own targets that are built (no interface or utility targets).
function(kontira_built_targets out)
  kontira_targets_below(${PROJECT_SOURCE_DIR} all)
  set(built "")
  foreach(t ${all})
    get_target_property(type ${t} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      list(APPEND built ${t})
    endif()
  endforeach()
  set(${out} ${built} PARENT_SCOPE)
endfunction()

function(kontira_link_flags)
  kontira_built_targets(targets)
  foreach(t ${targets})
    target_link_libraries(${t} PRIVATE kontira_flags)
  endforeach()
endfunction()

# The layer of a project target and the folder it is counted by; layer -1 for
# targets that are not checked (tests, benchmarks, the flags).
function(kontira_layer_of target layer_out folder_out)
  get_target_property(dir ${target} SOURCE_DIR)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
  set(layer "")
  if(rel STREQUAL "" OR rel MATCHES "^(tests|bench)(/|$)")
    set(layer -1)
  elseif(rel STREQUAL "platform/units")
    set(layer 0)
  elseif(rel MATCHES "^platform/[^/]+$")
    set(layer 1)
  elseif(rel MATCHES "^Ocx(/|$)" OR rel STREQUAL "app/task")
    set(layer 2)
  elseif(rel STREQUAL "app/archiv")
    set(layer 3)
  elseif(rel STREQUAL "app/trida" OR rel STREQUAL "app/forms")
    set(layer 4)
  elseif(rel STREQUAL "app/results" OR rel STREQUAL "app/shell")
    set(layer 5)
  elseif(rel MATCHES "^app/(balance_sheet|t_accounts|journal)$")
    set(layer 6)
  elseif(rel STREQUAL "app")
    set(layer 7)
  else()
    message(FATAL_ERROR "Layers: the folder ${rel} of target ${target} has no layer; "
                        "give it one in cmake/Layers.cmake")
  endif()
  string(REGEX REPLACE "^Ocx/.*" "Ocx" rel "${rel}")
  set(${layer_out} ${layer} PARENT_SCOPE)
  set(${folder_out} ${rel} PARENT_SCOPE)
endfunction()

function(kontira_check_layers)
  set(widgets Qt6::Widgets Qt6::Gui Qt6::PrintSupport Qt6::Svg Qt6::Charts)
  set(without_widgets platform/amount platform/scripting platform/units app/task app/archiv
                      app/trida)
  kontira_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "UTILITY")
      continue()
    endif()
    kontira_layer_of(${t} layer folder)
    if(layer EQUAL -1)
      continue()
    endif()
    kontira_link_closure(${t} reached)
    foreach(other ${reached})
      if(other IN_LIST widgets AND folder IN_LIST without_widgets)
        message(FATAL_ERROR "Layers: ${t} (${folder}) must not link ${other}: it needs no widget")
      endif()
      get_target_property(imported ${other} IMPORTED)
      if(imported OR other MATCHES "::")
        continue()
      endif()
      kontira_layer_of(${other} other_layer other_folder)
      if(other_layer EQUAL -1)
        continue()
      endif()
      if(other_layer GREATER layer)
        message(FATAL_ERROR
                "Layers: ${t} (${folder}) must not link ${other} (${other_folder}): it lies above")
      endif()
      if(other_layer EQUAL layer AND NOT other_folder STREQUAL folder)
        message(FATAL_ERROR "Layers: ${t} (${folder}) must not link ${other} (${other_folder}): "
                            "folders of one layer stay apart")
      endif()
    endforeach()
  endforeach()
endfunction()
