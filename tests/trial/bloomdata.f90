! Shared state of the bloom model: grid sizes, the species table, the
! steering knobs and a record of the totals.
module bloomdata
  implicit none
  integer, parameter :: nx = 36, ny = 20, nspec = 3
  integer, parameter :: wp = kind(1.0d0)
  real(wp), parameter :: diff = 0.18_wp, decay = 0.015_wp

  type species
    character(len=12) :: tag
    real(wp) :: growth
    integer(8) :: births
    logical :: active
  end type species

  type(species) :: kinds(nspec)
  real(wp) :: rate = 0.35_wp
  integer :: nsteps = 400
  integer :: every = 50
  character(len=12) :: label = 'spring bloom'
  integer(8) :: spawned = 0_8
  logical :: capped = .false.
  real(wp), allocatable :: history(:)

contains

  subroutine init_species()
    integer :: s
    kinds(1) = species('diatom', 0.9_wp, 0_8, .true.)
    kinds(2) = species('dinoflag', 0.6_wp, 0_8, .true.)
    kinds(3) = species('coccolith', 0.4_wp, 0_8, .false.)
    do s = 1, nspec
      kinds(s)%births = int(s, 8) * 1000_8
    end do
    allocate (history(0:nsteps / every))
    history = 0.0_wp
  end subroutine init_species

  ! The growth factor of species s at nutrient level q.
  pure real(wp) function uptake(s, q)
    integer, intent(in) :: s
    real(wp), intent(in) :: q
    uptake = kinds(s)%growth * q / (0.5_wp + q)
  end function uptake

end module bloomdata
