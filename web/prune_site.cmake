# Removes from the site folder SITE every file that the site target did not
# write (FILES): a page file deleted from web/page/ is not served on.
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE present "${SITE}/*")
foreach(path IN LISTS present)
    if(NOT path IN_LIST FILES)
        message(STATUS "Removing ${path} from the site")
        file(REMOVE_RECURSE "${path}")
    endif()
endforeach()
