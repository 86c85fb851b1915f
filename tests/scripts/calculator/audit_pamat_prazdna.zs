# A failed "MS" before any store leaves the memory empty and "MR" disabled;
# the disabled "MR" ignores a click.
cell 1 1 "1"
click BtnMS
dump
click BtnMR
dump
