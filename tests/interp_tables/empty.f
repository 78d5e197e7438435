! a unit with no executable statement
subroutine nothing
end subroutine
