# "Zmenšiť" shrinks the window to the grid and the row of k; "Zväčšiť" brings
# the full window back. The grid has the focus after either.
click BtnVelkost
dump
click BtnVelkost
dump
