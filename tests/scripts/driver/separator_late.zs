# The separator can be chosen only before anything else happens.
cell 1 1 "1"
separator "."
