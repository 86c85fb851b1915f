# The bounds take digits (also from the Slovak number row) and "-", never a
# separator, at most four characters.
type generovatFrm.Edit1 "\b.,-5ľ7"
type generovatFrm.Edit1 "1"
type generovatFrm.Edit2 "\b\bé+a"
dump
