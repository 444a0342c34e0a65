# Precompiled Qt headers, shared between targets (REUSE_FROM).
#
# Most of a file's compile time goes into parsing Qt's headers. Two donors compile them
# once each: one with Qt Core for every target, one with the windowing modules (Gui,
# Widgets, WebEngine) for the targets that link the page view's library and so carry the
# same Qt module macros. A compiler takes a shared header only when the macros the header
# was made with are defined alike; Qt's own headers never test the module macros
# (QT_WIDGETS_LIB, ...), so a target with more of them than its donor still shares it.
# QtTest's headers do test them (QT_GUI_LIB, the test's folders), so they stay out.

add_library(lariton_pch_core OBJECT ${CMAKE_CURRENT_LIST_DIR}/pch-donor.cpp)
target_link_libraries(lariton_pch_core PRIVATE Qt6::Core)
target_precompile_headers(lariton_pch_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/pch-core.h)

add_library(lariton_pch_windowing OBJECT ${CMAKE_CURRENT_LIST_DIR}/pch-donor.cpp)
target_link_libraries(lariton_pch_windowing PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Quick Qt6::WebEngineCore
                      Qt6::WebEngineWidgets Qt6::WebChannel)
target_precompile_headers(lariton_pch_windowing PRIVATE ${CMAKE_CURRENT_LIST_DIR}/pch-windowing.h)

# The targets defined in `dir` and the folders below it.
function(lariton_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    lariton_targets_below(${sub} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Whether `target` links `wanted`, directly or through the project's own libraries.
function(lariton_links target wanted out)
  set(${out} FALSE PARENT_SCOPE)
  set(pending ${target})
  set(seen)
  while(pending)
    list(POP_FRONT pending current)
    if(current STREQUAL wanted)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(imported ${current} IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(links ${current} LINK_LIBRARIES)
    if(links)
      list(APPEND pending ${links})
    endif()
  endwhile()
endfunction()

# Every compiled target of the project takes one of the two shared headers.
function(lariton_share_precompiled_headers)
  lariton_targets_below(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY)$" OR target MATCHES "^lariton_pch_")
      continue()
    endif()
    lariton_links(${target} lariton_platform_gui windowing)
    if(windowing)
      target_precompile_headers(${target} REUSE_FROM lariton_pch_windowing)
    else()
      target_precompile_headers(${target} REUSE_FROM lariton_pch_core)
    endif()
  endforeach()
endfunction()
