# The layers, checked when the build is configured: a target may link what
# lies below it, never what lies above. A rule names a target and the targets
# it must not reach through its links, directly or through others.
#
#   platform (amount, scripting, ui, automation)  <-  Ocx (Rava)
#   platform  <-  app/task  <-  app/vysledky (the results database: no widgets)
#   app/vysledky  <-  app/forms  <-  app/results, app/shell
#   app/vysledky  <-  app/trida (the class's server: no widgets)
#   app/results  <-  app/balance_sheet, app/t_accounts, app/journal  <-  Bilanko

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

function(kontira_forbid target)
  kontira_link_closure(${target} reached)
  foreach(forbidden ${ARGN})
    if(forbidden IN_LIST reached)
      message(FATAL_ERROR "Layers: ${target} must not link ${forbidden} (it lies above it)")
    endif()
  endforeach()
endfunction()

function(kontira_check_layers)
  set(forms bilanko_forms bilanko_shell bilanko_results bilanko_balance_sheet bilanko_t_accounts
            bilanko_journal)
  set(widgets Qt6::Widgets Qt6::Gui Qt6::PrintSupport Qt6::Svg Qt6::Charts kontira_ui
              kontira_automation)
  set(task bilanko_task bilanko_vysledky bilanko_trida)
  kontira_forbid(kontira_amount ${widgets} ${task} ${forms} Rava rava_core)
  foreach(platform kontira_scripting kontira_ui kontira_automation)
    kontira_forbid(${platform} ${task} ${forms} Rava rava_core kontira_amount)
  endforeach()
  foreach(library Rava rava_core)
    kontira_forbid(${library} ${task} ${forms} bilanko_resources)
  endforeach()
  kontira_forbid(bilanko_task ${widgets} ${forms} bilanko_vysledky bilanko_trida)
  kontira_forbid(bilanko_vysledky ${widgets} ${forms} bilanko_trida Rava rava_core
                 bilanko_resources)
  foreach(library bilanko_trida kontira-trida)
    kontira_forbid(${library} ${widgets} ${forms} Rava rava_core bilanko_resources)
  endforeach()
  kontira_forbid(bilanko_forms bilanko_shell bilanko_results bilanko_balance_sheet
                 bilanko_t_accounts bilanko_journal)
  kontira_forbid(bilanko_results bilanko_shell bilanko_balance_sheet bilanko_t_accounts
                 bilanko_journal)
  kontira_forbid(bilanko_shell bilanko_results bilanko_balance_sheet bilanko_t_accounts
                 bilanko_journal)
  kontira_forbid(bilanko_balance_sheet bilanko_shell bilanko_t_accounts bilanko_journal)
  kontira_forbid(bilanko_t_accounts bilanko_shell bilanko_balance_sheet bilanko_journal)
  kontira_forbid(bilanko_journal bilanko_shell bilanko_balance_sheet bilanko_t_accounts)
endfunction()
